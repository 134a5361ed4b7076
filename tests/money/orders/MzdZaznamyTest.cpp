#include "MzdPrikazClient.h"

#include "support/QStringPrint.h"
#include "system/data/connection/SYS_Params.h"
#include "system/data/records/SYS_Zaznam.h"

#include <gtest/gtest.h>

namespace {

// A payroll record of folder nZlozka: its header table and the line table, if any.
struct TZaznam {
  int nZlozka;
  const char* sHlavicka;
  const char* sPolozka;
};

const TZaznam aZaznamy[] = {
    {902, "mzd_zakladne_udaje", nullptr},
    {931, "mzd_vypocet", nullptr},
    {912, "mzd_chyba", nullptr},
    {923, "mzd_uctovne_pohyby", nullptr},
    {934, "mzd_zrazky_hlavicka", "mzd_zrazky_polozka"},
    {925, "mzd_prijem_hlavicka", "mzd_prijem_polozka"},
    {936, "mzd_np_hlavicka", "mzd_np_polozka"},
};

} // namespace

// The framework deletes a record's register row before the rows of its class, and
// the payroll's computation deletes its log and results by their register rows: the
// delete takes the record and its lines along. A class of header rows goes through
// the framework's delete; the others' classes name no line table before their forms
// come, so their register rows are deleted as the framework's first step does.
TEST(MZD_Zaznamy, TheRegisterRowsDeleteTakesTheRecordAndItsLinesAlong) {
  TMzdPrikazClient t;
  const int nPracovnik = t.Zamestnanec(QStringLiteral("E9"), QStringLiteral("Iný Zamestnanec"));
  for (const TZaznam& z : aZaznamy) {
    SCOPED_TRACE(z.sHlavicka);
    const int n = t.Zaznam(z.nZlozka, QStringLiteral("R%1").arg(z.nZlozka));
    t.Vloz(z.sHlavicka, {{QStringLiteral("cislo_subjektu"), n}});
    if (z.sPolozka)
      t.Vloz(z.sPolozka, {{QStringLiteral("cislo_subjektu"), n}, {QStringLiteral("riadok"), 1}});
    t.s.prompter.aMessages.clear();
    if (z.sPolozka)
      t.s.owner.Exec(QStringLiteral("DELETE FROM ksz.subjekty WHERE cislo_subjektu = :n"), {{QStringLiteral("n"), n}});
    else
      EXPECT_TRUE(TSYS_Zaznam::Vymaz(n, {})) << t.s.Messages().toStdString();
    const QString sZvysok =
        QStringLiteral("SELECT (SELECT count(*) FROM ksz.subjekty WHERE cislo_subjektu = :n) || '/' || "
                       "(SELECT count(*) FROM ksz.%1 WHERE cislo_subjektu = :n) || '/' || %2")
            .arg(QLatin1String(z.sHlavicka),
                 z.sPolozka ? QStringLiteral("(SELECT count(*) FROM ksz.%1 WHERE cislo_subjektu = :n)")
                                  .arg(QLatin1String(z.sPolozka))
                            : QStringLiteral("0"));
    EXPECT_EQ(t.s.owner.Value(sZvysok, {{QStringLiteral("n"), n}}).toString(), QStringLiteral("0/0/0"));
  }
  EXPECT_EQ(t.s.owner
                .Value(QStringLiteral("SELECT count(*) FROM ksz.mzd_zakladne_udaje WHERE cislo_subjektu = :n"),
                       {{QStringLiteral("n"), nPracovnik}})
                .toInt(),
            1)
      << "another employee stays";
}
