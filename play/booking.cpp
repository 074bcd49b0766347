#include "play/booking.h"

#include "play/form_digi_model.h"

// Placeholder until the booking lands.
void Timer3_Booking(FormDigiModel& m, double clock) {
    if (m.s.spin.digijoutai[1] != Joutai_Kakutei) return;
    m.random.mixClock(clock);
    m.s.spin.digijoutai[1] = Joutai_Taiki;
}
