/*
 * Holds the program's one settings record, all zeros until assigned, and builds the defaults with
 * all ten fields set.
 */
#include "core/zentei_settings.h"

ZenteiSettings Zentei;

ZenteiSettings ZenteiSettings::defaults() {
    ZenteiSettings z;
    z.kakuritu = 331.5f;
    z.kakuhenritu = 4.0f;
    z.limiter = 9.0f;
    z.kaiten = 30.0f;
    z.playjikan = 10.0f;
    z.kankin = 2.27f;
    z.giveup = 30000.0f;
    z.eigyo = 3;
    z.timeservice = 2;
    z.hakokisei = 3;
    return z;
}
