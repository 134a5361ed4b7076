#pragma once

// The shared objects of the session, created once after the application object
// and before the first window, in this order: the session object, the payroll
// limits, the code display texts, the data module, the function log, the error
// collector, the report host. They are freed after the main window has closed.
void InitUnit();
void FreeUnit();
