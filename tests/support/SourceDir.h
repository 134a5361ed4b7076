#pragma once
#include <QString>

// The checkout the tests were built from (scripts, sql, reports).
QString SourceDir();
// The build's program folder (the program, kolmarx-setup, libkolmarsql.so), with a
// trailing "/"; the test programs lie in a folder of their own.
QString ProgramDir();
