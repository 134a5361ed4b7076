#pragma once
#include <QString>

// The checkout the tests were built from (scripts, sql, reports).
QString SourceDir();
