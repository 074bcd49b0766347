#pragma once
class FormDigiModel;

// Closes the play day: closing record, totals up to the day before and their
// panel, 30-day chart, list of days, and clears the day for the next one.
void Day_End(FormDigiModel& m);
// Rewrites the cumulative panel from the totals.
void Ruikei_Hyouji(FormDigiModel& m);
