#include "appcore/StaticData.h"

namespace statics
{
namespace
{
// Created by the static initialisers, before main.
const QDateTime g_timeEpoch(QDate(2000, 1, 1), QTime(0, 0, 0, 0), Qt::LocalTime);
QMutex g_reportIconsMutex;
QMutex g_reportSettingsMutex;
} // namespace

const QDateTime& timeEpoch() { return g_timeEpoch; }
QMutex& reportIconsMutex() { return g_reportIconsMutex; }
QMutex& reportSettingsMutex() { return g_reportSettingsMutex; }
} // namespace statics
