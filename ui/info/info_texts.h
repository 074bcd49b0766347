#pragma once
#include <array>

// The designed texts of the information windows, as their labels show them
// (UTF-8; leading ideographic spaces are the indents).

// Usage window siyouf.
extern const char* const kSiyoufCaption;
extern const std::array<const char*, 20> kSiyoufLines; // Label1(0..19)
extern const char* const kSiyoufOk;

// Machine description window setumeif.
extern const char* const kSetumeifCaption;
extern const std::array<const char*, 13> kSetumeiLines; // setumei(0..12)
extern const char* const kSetumeifOk;

// Version window versionf.
extern const char* const kVersionfCaption;
extern const std::array<const char*, 2> kLabelVerLines; // labelver(0..1)
extern const char* const kVersionText;                  // LabelVersion
extern const char* const kVersionfOk;

// Author's-programs window salesf: Label1(0..14), 14 being the heading.
extern const char* const kSalesfCaption;
extern const std::array<const char*, 15> kSalesLines;
extern const std::array<bool, 15> kSalesBold;
extern const char* const kSalesfOk;
