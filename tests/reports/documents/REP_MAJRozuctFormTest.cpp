#include "reports/documents/REP_MAJRozuctForm.h"

#include "assets/TlacZostavy.h"

#include "support/ClientSession.h"
#include "support/QStringPrint.h"
#include "support/ReportTools.h"
#include "support/RiadkyDat.h"
#include "support/SourceDir.h"
#include "support/TempHome.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/ui/report/SYS_ReportForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// Asset month 5 of 2025: the card DM0001 "Sústruh" with three asset records, two of
// May 2025 (one posted with its journal line 022100/321100, one entered) and one of
// a register row of 2024 with the month 5 too.
struct TRozuct {
  TRozuct() {
    SYS_Global->sRok = S("2025");
    s.AsOwner(S("INSERT INTO ksz.uzavierky (rok, uzavrety, majetok) VALUES (2024, 'N', 'A'), (2025, 'N', 'N') "
                "ON CONFLICT (rok) DO UPDATE SET majetok = excluded.majetok;"
                "INSERT INTO ksz.lokal_param (rok) VALUES (2024), (2025) ON CONFLICT DO NOTHING;"
                "UPDATE ksz.lokal_param SET majetok_mesiac = '5' WHERE rok = 2025"));
    const int nKarta = Zaznam(508, "DM0001", 2025, "Sústruh");
    s.owner.Exec(S("INSERT INTO ksz.maj_karty (cislo_subjektu) VALUES (:k)"), {{S("k"), nKarta}});
    const int nPohyb = Zaznam(504, "02", 2025, "Obstaranie");
    s.owner.Exec(S("INSERT INTO ksz.maj_pohyby (cislo_subjektu, typ) VALUES (:p, '01')"), {{S("p"), nPohyb}});
    const int n022 = s.Ucet(S("022100"), 2020), n321 = s.Ucet(S("321100"), 2020);
    const auto Doklad = [&](const char* sRefer, int nRok, const char* sStav, const char* sHodnota) {
      const int n = Zaznam(506, sRefer, nRok, sRefer);
      s.owner.Exec(S("INSERT INTO ksz.maj_uctovne_doklady (cislo_subjektu, karta, polozka, mesiac, datum, maj_pohyb, "
                     "hodnota, stav) VALUES (:n, :k, 1, 5, DATE '2025-05-10', :p, CAST(:h AS numeric), :s)"),
                   {{S("n"), n}, {S("k"), nKarta}, {S("p"), nPohyb}, {S("h"), S(sHodnota)}, {S("s"), S(sStav)}});
      return n;
    };
    const int nZauctovany = Doklad("UD0001", 2025, "R", "10000");
    Doklad("UD0002", 2025, "Z", "500");
    Doklad("UD0003", 2024, "R", "777");
    const int nRiadok = Zaznam(506, "DN1", 2025, "DN1");
    s.owner.Exec(S("INSERT INTO ksz.dennik (cislo_subjektu, prv_doklad, prv_riadok, md_ucet, dal_ucet, suma, datum, "
                   "mesiac) VALUES (:n, :d, 1, :md, :dal, 10000, localtimestamp, 5)"),
                 {{S("n"), nRiadok}, {S("d"), nZauctovany}, {S("md"), n022}, {S("dal"), n321}});
  }
  int Zaznam(int nZlozka, const char* sRefer, int nRok, const char* sNazov) {
    return s.owner
        .Value(S("INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, datum_vzniku, datum_zmeny, vytvoril, zmenil) "
                 "VALUES (:z, :r, :refer, :nazov, localtimestamp, localtimestamp, 0, 0) RETURNING cislo_subjektu"),
               {{S("z"), nZlozka}, {S("r"), nRok}, {S("refer"), S(sRefer)}, {S("nazov"), S(sNazov)}})
        .toInt();
  }
  TClientSession s;
};

} // namespace

// The month list opens on the open asset month; the voucher lists the month's
// records of the working year in every state, the posted one with its journal line,
// not the record of a register row of another year; only "rozúčtoval" is checked at
// first, and without the firm's second signature no signature prints.
TEST(REP_MAJRozuctForm, MonthsRecordsAndJournal) {
  TRozuct t;
  TREP_MAJRozuctForm f;
  f.FormCreate();
  ASSERT_TRUE(f.FInit(508, 508)) << t.s.Messages().toStdString();
  EXPECT_EQ(f.cmbMAJPohMes->currentText(), S("máj"));
  EXPECT_TRUE(f.chkRozuctoval->isChecked());
  EXPECT_FALSE(f.chkKontroloval->isChecked());
  EXPECT_EQ(RiadkyDat(*f.Zaznamy(), {S("refer"), S("stav_ext"), S("karta_refer"), S("pohyb_refer"), S("hodnota")}),
            QStringList({S("UD0001|Rozúčtovaný|DM0001|02|10000"), S("UD0002|Zapísaný|DM0001|02|500")}));
  EXPECT_EQ(RiadkyDat(*f.Dennik(), {S("prv_doklad_refer"), S("md_ucet_refer"), S("dal_ucet_refer"), S("suma")}),
            QStringList(S("UD0001|022100|321100|10000")));

  const QString sText = TlacZostavyDoPdf(f, t.s, "maj_rozuct", "kolmarx-maj-rozuct.pdf");
  for (const char* s : {"ROZÚČTOVANIE POHYBOV MAJETKU", "UD0001", "Sústruh", "10 000,00", "MD 022100", "D 321100",
                        "UD0002", "Zapísaný", "Rozúčtoval:"})
    EXPECT_TRUE(sText.contains(S(s))) << s << "\n" << sText.toStdString();
  EXPECT_FALSE(sText.contains(S("UD0003"))) << sText.toStdString();
  EXPECT_FALSE(sText.contains(S("podpísané"))) << sText.toStdString();
}
