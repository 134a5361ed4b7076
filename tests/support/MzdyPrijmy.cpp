/*
 * Builds one employee with a contract and wage data, then lets tests create income headers, load
 * them as records and read back the pay flag. Plain rows go in by SQL through the shared session s
 * and helper m, while headers are saved and loaded through the payroll's own record classes.
 * Failed steps are reported with the session's messages, but the test runs on.
 */
#include "support/MzdyPrijmy.h"

#include "payroll/employees/MZD_PridruzenyZaznam.h"
#include "payroll/inputs/MZD_PrijemZaznam.h"
#include "system/data/payroll/SYS_MzdyRoutines.h"
#include "system/data/connection/SYS_Params.h"

#include <gtest/gtest.h>

namespace {
QString S(const char* s) { return QString::fromUtf8(s); }
} // namespace

TMzdyPrijmy::TMzdyPrijmy(int nMesiac) : m(s, nMesiac) {
  z = m.Zamestnanec(S("E1"));
  m.Zmluva(z, 1, S("001"), QDate(2026, 1, 1), QDate(), Currency(30));
  m.MzdoveUdaje(z, 1, S("A"), Currency(1000), Currency(QStringLiteral("9.40")));
  EXPECT_TRUE(VyplnKalend(S("2026")) && PrepPrFond()) << s.Messages().toStdString();
  // Comes last, so the flag is "A" whatever the calendar and fund routines left in it.
  Vypocitana();
}

// There is no WHERE: every employee in the database is marked, not just z.
void TMzdyPrijmy::Vypocitana() { s.owner.Exec(S("UPDATE ksz.mzd_zakladne_udaje SET mz_vyp = 'A'")); }

int TMzdyPrijmy::DruhMzdy(int nZlozka, const QString& sRefer, const QString& sTypSadzba, const QString& sPerc,
                          const QString& sTypSpec) {
  return m.DruhMzdy(nZlozka, sRefer, sTypSadzba, sPerc, sTypSpec);
}

int TMzdyPrijmy::Druh(const QString& sRefer) {
  // Both wage type folders are searched; rtrim lets a blank-padded stored code match.
  return s.owner
      .Value(S("SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka IN (905, 906) AND rtrim(refer) = :r"),
             {{S("r"), sRefer}})
      .toInt();
}

int TMzdyPrijmy::Hlavicka(int nTrieda, int nMesiac, int nZmluva) {
  // As the contract's save makes it: the record its class's form is registered by.
  const std::unique_ptr<TSYS_Zaznam> p = TMZD_PridruzenyZaznam::Vytvor(nTrieda);
  p->bCisloPriUlozeni = true;
  EXPECT_TRUE(p->FReset(nTrieda, S("2026")));
  p->Pole("pracovnik").SetAsInteger(z.nPracovnik);
  p->Pole("zmluva").SetAsInteger(nZmluva);
  p->Pole("mesiac").SetAsInteger(nMesiac);
  EXPECT_TRUE(p->FUpdate(true, S("2026"))) << s.Messages().toStdString();
  return p->nCislo_subjektu;
}

std::unique_ptr<TMZD_PrijemZaznam> TMzdyPrijmy::Zaznam(int nTrieda, int nHlavicka, bool bVizualny) {
  // Any class other than 925 gets the regular-income record.
  auto p = std::make_unique<TMZD_PrijemZaznam>(nTrieda == 925 ? TMZD_PrijemZaznam::HrubeMzdy()
                                                              : TMZD_PrijemZaznam::PravidelnePrijmy());
  p->Vytvor();
  // Set before the load, so FRetrieve already runs with it.
  p->bVizualny = bVizualny;
  EXPECT_TRUE(p->FRetrieve(nHlavicka)) << s.Messages().toStdString();
  return p;
}

QString TMzdyPrijmy::MzVyp() {
  return s.owner.Value(S("SELECT mz_vyp FROM ksz.mzd_zakladne_udaje WHERE cislo_subjektu = :p"), {{S("p"), z.nPracovnik}})
      .toString();
}
