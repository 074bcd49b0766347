/*
 * Checks that errorHyoujiText builds both message forms, that Error_Hyouji hands one box with its
 * title, button, icon and help fields to RecordingBoxes, and that asFailure turns any exception
 * into a numbered failure.
 */
#include <gtest/gtest.h>

#include "core/failure.h"
#include "core/message_box.h"
#include "support/recording_boxes.h"

TEST(ErrorHyouji, BothFormsForOverflow) {
    const Failure f(6, "tarvix", "オーバーフローしました。");
    EXPECT_EQ(errorHyoujiText(f, ErrorForm::Dialog),
              "エラー番号 =  6、tarvix でエラーが発生しました。 \rオーバーフローしました。");
    EXPECT_EQ(errorHyoujiText(f, ErrorForm::Timer),
              "エラー番号  6tarvix でエラーが発生しました。 \rオーバーフローしました。");
}

TEST(ErrorHyouji, NegativeNumberTakesTheBlanksPlace) {
    const Failure f(-3, "x", "d");
    // The number is written with a blank for its sign, so a minus takes that place.
    EXPECT_EQ(errorHyoujiText(f, ErrorForm::Timer), "エラー番号 -3x でエラーが発生しました。 \rd");
}

TEST(ErrorHyouji, ShowsAnOkBoxWithoutIconAndPassesTheHelp) {
    RecordingBoxes boxes;
    Error_Hyouji(boxes, Failure(6, "tarvix", "d", "HELP.HLP", 42), ErrorForm::Dialog);
    ASSERT_EQ(boxes.shown.size(), 1u);
    const MessageBoxRequest& r = boxes.shown[0];
    EXPECT_EQ(r.title, "エラー");
    EXPECT_EQ(r.buttons, MbButtons::Ok);
    EXPECT_EQ(r.icon, MbIcon::None);
    EXPECT_EQ(r.helpFile, "HELP.HLP");
    EXPECT_EQ(r.helpContext, 42);
}

TEST(ErrorHyouji, FailureNumberZeroShowsNothing) {
    RecordingBoxes boxes;
    // A failure numbered 0 shows no box.
    Error_Hyouji(boxes, Failure(0, "tarvix", ""), ErrorForm::Timer);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST(Failure, AnyExceptionBecomesAReportableFailure) {
    // std::out_of_range maps to 9, a Failure keeps its own number, and any other exception gets
    // some nonzero number.
    EXPECT_EQ(asFailure(std::out_of_range("x")).number, 9);
    EXPECT_EQ(asFailure(Failure(6, "a", "b")).number, 6);
    EXPECT_NE(asFailure(std::runtime_error("x")).number, 0);
}
