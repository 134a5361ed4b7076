#include "reports/books/JUKnihyKlient.h"
#include "reports/books/REP_JUInventuraMajForm.h"

#include "support/ReportTools.h"

#include <QDateEdit>
#include <QDir>
#include <gtest/gtest.h>

namespace {

// The inventory at 30.06.2025 of the fixture's client with a second bank account
// "Druhý účet" opened with 300.00, its asset card placed in 2024 and cards retired
// on the day and the day after it, low-value assets, and invoices paid around the
// day (amounts in the document's currency alike).
struct TInventura {
  TInventura() {
    const int nUcet2 = k.f.Zaznam(9503, 0, QStringLiteral("U2"), QStringLiteral("Druhý účet"));
    k.f.s.owner.Exec(QStringLiteral("INSERT INTO ksz.bankove_ucty (cislo_subjektu, zlozka_bv, poc_stav_tm, poc_stav_cm) "
                                    "VALUES (:u, 9508, 300, 300)"),
                     {{QStringLiteral("u"), nUcet2}});
    k.f.s.owner.Exec(QStringLiteral("UPDATE ksz.maj_karty SET datum_zar = '2024-01-01', vyrcislo = 'V1'"));
    for (const auto& [sRefer, dVyr] : {std::pair{"MNA", QDate(2025, 6, 30)}, std::pair{"MPO", QDate(2025, 7, 1)}}) {
      const int n = k.f.Karta(2025, QStringLiteral("100"), dVyr, QString());
      k.f.s.owner.Exec(QStringLiteral("UPDATE ksz.subjekty SET refer = :r WHERE cislo_subjektu = :n"),
                       {{QStringLiteral("r"), QLatin1String(sRefer)}, {QStringLiteral("n"), n}});
      k.f.s.owner.Exec(QStringLiteral("UPDATE ksz.maj_karty SET datum_zar = '2025-02-01' WHERE cislo_subjektu = :n"),
                       {{QStringLiteral("n"), n}});
    }
    for (const auto& [sRefer, sVyr] : {std::pair{"K1", "NULL"}, std::pair{"K2", "'2025-12-01'"}, std::pair{"K3", "'2026-02-01'"}}) {
      const int n = k.f.Zaznam(356, 0, QLatin1String(sRefer), QStringLiteral("Stolička"));
      // The dates are the test's own.
      k.f.s.owner.Exec(QStringLiteral("INSERT INTO ksz.ju_km (cislo_subjektu, cena, datzar, datvyr, miesto) "
                                      "VALUES (:n, 40, '2024-05-01', %1, 'Sklad')").arg(QLatin1String(sVyr)),
                       {{QStringLiteral("n"), n}});
    }
    const int nPoDni = k.f.Faktura(true, QStringLiteral("F"), QDate(2025, 3, 1), QStringLiteral("500"), QStringLiteral("0"));
    k.f.Uhrada(nPoDni, QDate(2025, 7, 10), QStringLiteral("500"));
    const int nPred = k.f.Faktura(true, QStringLiteral("F"), QDate(2025, 3, 2), QStringLiteral("80"), QStringLiteral("0"));
    k.f.Uhrada(nPred, QDate(2025, 6, 1), QStringLiteral("80"));
    k.f.Faktura(true, QStringLiteral("Z"), QDate(2025, 3, 3), QStringLiteral("70"), QStringLiteral("70"));
    k.f.Faktura(false, QStringLiteral("F"), QDate(2025, 1, 10), QStringLiteral("200"), QStringLiteral("200"));
    k.f.s.AsOwner(QStringLiteral("UPDATE ksz.pohladavky_hlavicka SET neuhr_suma_cm = neuhr_suma;"
                                 "UPDATE ksz.zavazky_hlavicka SET neuhr_suma_cm = neuhr_suma;"
                                 "UPDATE ksz.uhrady SET suma_cm = suma"));
    p = TREP_ParamRegistry::Instance().Create(QStringLiteral("TREP_JUInventuraMajForm"));
    p->FormCreate();
    p->FInit(51, 53);
    d().edtKuDnu->setDate(QDate(2025, 6, 30));
  }
  TREP_JUInventuraMajForm& d() { return dynamic_cast<TREP_JUInventuraMajForm&>(*p); }
  TJUKnihyKlient k;
  std::unique_ptr<TREP_ParamForm> p;
};

} // namespace

// The money rows at 30.06.2025: the two accounts, the desk, the loans and the
// transit items in that order, each opening with the journal's money of its own
// documents up to the day; the sections of assets, stock and open invoices.
TEST(REP_JUInventuraMajForm, RowsAndSectionsAtTheDay) {
  TInventura t;
  ASSERT_NO_THROW(t.d().Priprav());
  EXPECT_EQ(Riadky(*t.d().pData, {"riadok", "nazov", "suma"}),
            QStringList({"1||2100.00", "2|Druhý účet|300.00", "3|Hlavná pokladňa|550.00", "4|Úver a pôžičky|0.00",
                         "5|Priebežné položky|30.00"}));
  EXPECT_EQ(Riadky(*t.d().pDm, {"refer", "vyrcislo", "zostcena"}), QStringList({"M|V1|12000.00", "MPO||100.00"}));
  EXPECT_EQ(Riadky(*t.d().pKratko, {"refer", "cena"}), QStringList({"K1|40.00", "K3|40.00"}));
  EXPECT_EQ(Riadky(*t.d().pZasoby, {"refer", "stav_ks", "cena_ks", "hodnota"}), QStringList{"000001|10.00|1.50|15.00"});
  EXPECT_EQ(Riadky(*t.d().pPohladavky, {"neuhr_suma"}), QStringList{"500.00"});
  EXPECT_EQ(Riadky(*t.d().pZavazky, {"neuhr_suma"}), QStringList{"200.00"});
  t.d().pData.reset();
  TREP_JUInventuraMajForm::Zahod();
  EXPECT_EQ(t.k.f.s.Messages(), QString());
}

// The print of every section; the temporary table is gone afterwards, so that the
// next run makes it anew.
TEST(REP_JUInventuraMajForm, Print) {
  TInventura t;
  const QString sPdf = t.k.Pdf(t.d(), QStringLiteral("inventura.pdf"));
  const QString sText = PdfText(sPdf);
  EXPECT_EQ(t.k.f.s.Messages(), QString());
  for (const char* s : {"Inventúrny súpis ku dňu 30.06.2025", "Priebežné položky", "Dlhodobý majetok", "Stolička",
                        "Zásoby", "Pohľadávky", "Záväzky"})
    EXPECT_TRUE(sText.contains(QString::fromUtf8(s))) << s << sText.toStdString();
  EXPECT_TRUE(PdfPage(sPdf, 1, 60).save(QDir::temp().filePath(QStringLiteral("kolmarx-ju-inventura.png"))));
  EXPECT_EQ(t.k.f.s.owner.Value(QStringLiteral("SELECT count(*) FROM pg_class WHERE relname = 'ju_inventura'")).toInt(), 0);
  const QString sZnova = PdfText(t.k.Pdf(t.d(), QStringLiteral("znova.pdf")));
  EXPECT_TRUE(sZnova.contains(QStringLiteral("Druhý účet"))) << sZnova.toStdString();
}
