#pragma once
#include "system/data/SYS_Connection.h"

// The sample module of the framework tests: a partner-like class 9001 (records
// by folder, not by year) with its table, folder 9001 with unique codes, its menu
// tree rows and a function. It lives in the tests only.
namespace SampleModule {
constexpr int nTrieda = 9001;
constexpr int nZlozka = 9001;
constexpr int nModul = 90;
constexpr int nFunkcia = 9001;
// Creates the module's table and catalogue rows on a connection of the schema owner.
void Install(TSYS_Connection& owner);
// Adds nCount partners to the folder with codes P00001 ...; a few share a town.
void AddPartners(TSYS_Connection& owner, int nCount);
} // namespace SampleModule
