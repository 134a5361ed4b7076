#pragma once
#include "system/data/connection/SYS_Connection.h"

#include <QList>

// The sample module of the framework tests: a partner-like class 9001 (records
// by folder, not by year) with its table, folder 9001 with unique codes, its menu
// tree rows and a function. It lives in the tests only.
namespace SampleModule {
constexpr int nTrieda = 9001;
constexpr int nZlozka = 9001;
constexpr int nModul = 90;
// Functions of the class, run by the sample overview: 9001 (bare dialog) adds 100 to
// the credit of the marked records and notes every entry it got in ksz.smp_beh;
// 9002 adds the amount of its dialog; 9003 warns of partners without an e-mail;
// 9004 closes each partner (stav 'U', noted in ksz.smp_beh) in its own transaction
// and fails for posted ones (stav 'R'); 9005 raises.
constexpr int nFunkcia = 9001;
constexpr int nFunkciaSuma = 9002;
constexpr int nFunkciaUpozornenie = 9003;
constexpr int nFunkciaUzavierka = 9004;
constexpr int nFunkciaVynimka = 9005;
// Creates the module's table and catalogue rows on a connection of the schema owner.
void Install(TSYS_Connection& owner);
// Adds nCount partners to the folder with codes P00001 ...; a few share a town.
void AddPartners(TSYS_Connection& owner, int nCount);
// The per-year card of the module (TSMP_KonfigForm): class and folder 9005 of type
// "K" over ksz.smp_konfig, with a row for each of the years given.
constexpr int nTriedaKonfig = 9005;
constexpr int nZlozkaKonfig = 9005;
void InstallKonfig(TSYS_Connection& owner, const QList<int>& aRoky);
// The documents of the module (TSMP_DokladForm, overview TSMP_DokladPrehlad): class
// and folder 9002 of type "D", header table ksz.smp_doklad, lines in
// ksz.smp_doklad_polozka (their text required, their number unique per document,
// checked at commit). The overview runs function 9006, which notes every entry it
// got in ksz.smp_beh; a test that offers it adds its catalogue row.
constexpr int nTriedaDoklad = 9002;
constexpr int nZlozkaDoklad = 9002;
constexpr int nFunkciaRiadky = 9006;
void InstallDoklad(TSYS_Connection& owner);
// The reports of the class over the sample report dialog TSMP_PartneriReportForm:
// 9051 "Zoznam partnerov", the class's default, and 9052 "Adresy partnerov".
constexpr int nZostavaZoznam = 9051;
constexpr int nZostavaAdresy = 9052;
void InstallZostavy(TSYS_Connection& owner);
// The accounting documents of the module (TSMP_UctDokladForm): class and folder
// 9010 of type "D" over ksz.smp_uct_doklad and ksz.smp_uct_doklad_polozka, with the
// currencies EUR (the main one), CZK, HUF and USD in folder 9014, and the rate list
// (class 15, folder 16) over the sample rate form where the catalogue lacks it.
constexpr int nTriedaUctDoklad = 9010;
constexpr int nZlozkaUctDoklad = 9010;
constexpr int nZlozkaMeny = 9014;
void InstallUctDoklad(TSYS_Connection& owner);
// The record number of currency sKod of folder 9014.
int Mena(TSYS_Connection& owner, const QString& sKod);
} // namespace SampleModule
