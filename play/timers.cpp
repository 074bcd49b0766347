/*
 * Three timer handlers each pass the event clock to one simulation step (lottery, reel animation
 * or booking), run inside trapped with boxes and ErrorForm::Timer.
 */
#include "play/booking.h"
#include "play/form_digi_model.h"
#include "sim/lottery.h"
#include "sim/reel_animation.h"

void FormDigiModel::Timer1_Timer(double clock) {
    trapped(boxes, ErrorForm::Timer, [&] { Timer1_Lottery(s, zentei, random, clock); });
}

void FormDigiModel::Timer2_Timer(double clock) {
    trapped(boxes, ErrorForm::Timer, [&] { Timer2_Animation(s, random, clock); });
}

void FormDigiModel::Timer3_Timer(double clock) {
    trapped(boxes, ErrorForm::Timer, [&] { Timer3_Booking(*this, clock); });
}
