#pragma once
class FormDigiModel;

// One Timer3 event: in Joutai_Kakutei books the spin (time, balls, money,
// jackpot list, history, graph, the day end when due) and hands the spin
// state back to the lottery. Failures go to the caller's trap.
void Timer3_Booking(FormDigiModel& m, double clock);
