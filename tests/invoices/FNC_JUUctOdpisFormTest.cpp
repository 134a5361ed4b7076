#include "invoices/FNC_JUUctOdpisForm.h"

#include "support/ClientSession.h"
#include "support/QStringPrint.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/ui/editors/SYS_DBEditors.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

constexpr int nZlozkaKariet = 9600; // the cards' folder, of the test's own
constexpr int nZlozkaVydavkov = 51;

// A single-entry client in 2026 whose tax depreciation of the year is computed.
class FNC_JUUctOdpis : public testing::Test {
protected:
  FNC_JUUctOdpis() {
    s.AsOwner(QStringLiteral("INSERT INTO ksz.lokal_param (rok, danovy_odpis) VALUES (2026, 'A');"
                             "INSERT INTO ksz.zlozky (cislo_zlozky, nazov) VALUES (%1, 'Karty majetku')")
                  .arg(nZlozkaKariet));
    d = std::unique_ptr<TFNC_JUUctOdpisForm>(
        dynamic_cast<TFNC_JUUctOdpisForm*>(TFNC_ParamForm::Create(QStringLiteral("TFNC_JUUctOdpisForm"), 85).release()));
  }

  int Zaznam(int nZlozka, int nRok, const QString& sRefer) {
    return s.owner
        .Value(QStringLiteral("INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov) VALUES (:z, :r, :refer, :refer) "
                              "RETURNING cislo_subjektu"),
               {{QStringLiteral("z"), nZlozka}, {QStringLiteral("r"), nRok}, {QStringLiteral("refer"), sRefer}})
        .toInt();
  }
  // An asset card registered in nRok with the year's tax depreciation sOdpis (NULL
  // for nullptr), retired on sVyradenie (nullptr: in use).
  void Karta(int nRok, const char* sOdpis, const char* sVyradenie) {
    const int n = Zaznam(nZlozkaKariet, nRok, QStringLiteral("DM%1").arg(nRok));
    s.owner.Exec(QStringLiteral("INSERT INTO ksz.maj_karty (cislo_subjektu, d_odpis, datum_vyr) "
                                "VALUES (:c, :o::numeric, :v::date)"),
                 {{QStringLiteral("c"), n},
                  {QStringLiteral("o"), sOdpis ? QVariant(QString::fromLatin1(sOdpis)) : QVariant()},
                  {QStringLiteral("v"), sVyradenie ? QVariant(QString::fromLatin1(sVyradenie)) : QVariant()}});
  }
  int Druh(const char* sRefer, const char* sDanZakl, int nOd, int nDo) {
    const int n = Zaznam(nZlozkaVydavkov, 0, QString::fromLatin1(sRefer));
    s.owner.Exec(QStringLiteral("INSERT INTO ksz.ju_druhpv (cislo_subjektu, danzakl, platnost_od, platnost_do) "
                                "VALUES (:c, :dz, :od, :do)"),
                 {{QStringLiteral("c"), n},
                  {QStringLiteral("dz"), QString::fromLatin1(sDanZakl)},
                  {QStringLiteral("od"), nOd},
                  {QStringLiteral("do"), nDo}});
    return n;
  }

  TClientSession s;
  std::unique_ptr<TFNC_JUUctOdpisForm> d;
};

// The year's depreciation counts the cards registered up to the year that were
// still in use in it: retired this year counts, retired the year before or
// registered a year later does not; a card without its amount counts 0.
TEST_F(FNC_JUUctOdpis, SumsTheCardsInUseInTheYear) {
  Karta(2026, "100.10", nullptr);
  Karta(2024, "200.00", "2026-03-31");
  Karta(2020, "1234.56", nullptr);
  Karta(2023, "400.00", "2025-12-31");
  Karta(2027, "800.00", nullptr);
  Karta(2025, nullptr, nullptr);
  ASSERT_TRUE(d);
  ASSERT_TRUE(d->FInit({})) << s.Messages().toStdString();
  EXPECT_EQ(d->nOdpis, Currency(QStringLiteral("1534.66")));
  EXPECT_EQ(d->lblSuma->text(), QStringLiteral("1 534,66"));
  EXPECT_TRUE(s.prompter.aMessages.isEmpty()) << s.Messages().toStdString();
}

// A year without computed depreciation does not open; a computed year without
// cards opens with 0.00, which the booking refuses, not the dialog.
TEST_F(FNC_JUUctOdpis, OpensOnlyOnceTheDepreciationIsComputed) {
  ASSERT_TRUE(d);
  ASSERT_TRUE(d->FInit({})) << s.Messages().toStdString();
  EXPECT_EQ(d->lblSuma->text(), QStringLiteral("0,00"));
  for (const char* sStav : {"N", ""}) {
    SCOPED_TRACE(sStav);
    s.owner.Exec(QStringLiteral("UPDATE ksz.lokal_param SET danovy_odpis = nullif(:s, '')"),
                 {{QStringLiteral("s"), QString::fromLatin1(sStav)}});
    s.prompter.aMessages.clear();
    EXPECT_FALSE(d->FInit({}));
    EXPECT_EQ(s.Messages(), QStringLiteral("Nie sú vypočítané daňové odpisy za aktuálny rok !"));
  }
}

// The kind is picked from the expense kinds (relation 367 leads to folder 51 only)
// that count for the tax base and are valid in the year.
TEST_F(FNC_JUUctOdpis, OffersTheYearsTaxBaseExpenseKinds) {
  Druh("101", "A", 0, 0);
  Druh("102", "A", 2020, 2025);
  Druh("103", "A", 2026, 2026);
  Druh("104", "A", 2027, 0);
  Druh("105", "N", 0, 0);
  Druh("106", "A", 2019, 2030);
  ASSERT_TRUE(d);
  const int nVztah = d->FGetCisloVztahu(QStringLiteral("DRUH"), false);
  EXPECT_EQ(nVztah, 367);
  EXPECT_EQ(d->FGetCisloVztahu(QStringLiteral("ucet"), false), -1);
  EXPECT_EQ(s.owner
                .Value(QStringLiteral("SELECT string_agg(cislo_zlozky::text, ',') FROM ksz.vztahy_zlozky "
                                      "WHERE cislo_vztahu = :v"),
                       {{QStringLiteral("v"), nVztah}})
                .toString(),
            QStringLiteral("51"));
  ASSERT_TRUE(d->BeforeCiselnik(QStringLiteral("Druh")));
  EXPECT_EQ(s.module.SQLConnect
                .Value(QStringLiteral("SELECT string_agg(subjekty.refer, ' ' ORDER BY subjekty.refer) "
                                      "FROM ksz.subjekty subjekty WHERE subjekty.zlozka = 51") +
                           d->GetFilterCiselnik(),
                       d->GetFilterParams())
                .toString(),
            QStringLiteral("101 103 106"));
}

// OK without a kind keeps the dialog open with the reason; with one it closes.
TEST_F(FNC_JUUctOdpis, OkNeedsTheKind) {
  const int nDruh = Druh("101", "A", 0, 0);
  ASSERT_TRUE(d);
  ASSERT_TRUE(d->FInit({}));
  d->btnOKClick();
  EXPECT_NE(d->result(), QDialog::Accepted);
  EXPECT_EQ(s.Messages(), QStringLiteral("Druh výdavku nie je vyplnený !"));
  d->FillLookup(&d->tblParams, QStringLiteral("DRUH"), nDruh);
  EXPECT_EQ(d->DBDruh_refer->text(), QStringLiteral("101"));
  d->btnOKClick();
  EXPECT_EQ(d->result(), QDialog::Accepted);
  EXPECT_EQ(d->tblParams.FieldByName(QStringLiteral("DRUH")).AsInteger(), nDruh);
}

} // namespace
