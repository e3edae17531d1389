#pragma once
// The save dialog both result windows open before an export: the filter, a name offered from what
// the window shows, and the filter's suffix added to a name given without one.
#include <QString>

// paNazev is offered with paPripona; an empty result: the user cancelled.
QString VybratSouborExportu(const QString& paFiltr, const QString& paNazev, const QString& paPripona);
