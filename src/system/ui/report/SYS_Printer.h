#pragma once
#include <QString>

// The name of the default printer; without one, a failure is reported and the
// result is empty.
QString GetPredvolenaTlaciaren();
