/*
 * Sets up the Qt platform, application and shared objects, in that member order.
 */
#include "BenchApp.h"

TBenchApp::TPlatforma::TPlatforma() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
}

TBenchApp::TBenchApp(int& argc, char** argv, bool bSpolocne) : app(argc, argv) {
  if (bSpolocne)
    spolocne.emplace();
}
