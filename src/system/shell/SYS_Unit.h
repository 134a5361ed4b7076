#pragma once

// The shared objects of the session, created once after the application object
// and before the first window, in this order: the session object, the payroll
// limits, the code display texts, the function log, the error collector. The main
// window frees them when it closes.
void InitUnit();
void FreeUnit();
