#include "accounting/posting/JUInterneClient.h"
#include "accounting/posting/UCT_JUInterneForm.h"
#include "invoices/UctovanieDokladov.h"

#include "support/JednoducheUctovnictvo.h"
#include "support/Klavesnica.h"
#include "support/QStringPrint.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// The internal documents' client keeping single-entry books, with the income kind
// P09 outside the tax base that is the year's loan-income kind and the input VAT
// code at 23 %.
struct TUctovanieJU : TInterny {
  TUctovanieJU() {
    nP09 = Druh(50, "P09", "N", "X");
    s.owner.Exec(QStringLiteral("UPDATE ksz.lokal_param SET uver_prijem = :u WHERE rok = 2026"),
                 {{QStringLiteral("u"), nP09}});
    s.owner.Exec(QStringLiteral("UPDATE ksz.kody_dph_polozka SET sadzba = 23 WHERE cislo_subjektu = :k"),
                 {{QStringLiteral("k"), nKodVst}});
  }
  // The posting (or with bStorno the reversal) of document n through the overview; its log.
  QString Spusti(int n, bool bStorno) {
    return ZauctujDoklady(QStringLiteral("TUCT_JUInternePrehlad"), TUCT_JUInterneZaznam::nTrieda,
                          TUCT_JUInterneZaznam::nZlozka, {n},
                          bStorno ? QStringLiteral("Stornovanie") : QStringLiteral("Hromadné rozúčtovanie"));
  }
  // "line|code D or #|text|income|expense|outside the tax base|loan|kind|money moved"
  // of the document's single-entry journal in the order written; money moved sums
  // the cash and bank columns, which an internal document leaves at 0.
  QStringList Dennik(int n) {
    const TSYS_Result r = s.owner.Exec(
        QStringLiteral("SELECT concat_ws('|', j.prv_riadok, CASE WHEN trim(s.refer) = 'D' THEN 'D' ELSE '#' END, s.nazov, "
                       "j.pcel::numeric(19,2), j.vcel::numeric(19,2), j.neov::numeric(19,2), j.uver::numeric(19,2), "
                       "coalesce((SELECT trim(refer) FROM ksz.subjekty WHERE cislo_subjektu = nullif(j.druhpv, 0)), ''), "
                       "(abs(j.phot) + abs(j.vhot) + abs(j.pban) + abs(j.vban) + abs(j.ppri) + abs(j.vpri))::numeric(19,2)) "
                       "FROM ksz.ju_dennik j JOIN ksz.subjekty s USING (cislo_subjektu) WHERE j.prv_doklad = :d "
                       "ORDER BY j.cislo_subjektu"),
        {{QStringLiteral("d"), n}});
    QStringList a;
    for (int i = 0; i < r.RowCount(); ++i)
      a << r.AsString(i, 0);
    return a;
  }
  QString Stav(int n) {
    return Text(QStringLiteral("SELECT concat_ws('|', stav, suma_pri::numeric(19,2), suma_vyd::numeric(19,2)) "
                               "FROM ksz.ju_interne_hlavicka WHERE cislo_subjektu = :d"),
                n);
  }
  int nP09 = 0;
};

} // namespace

// One document of the four operations posted: the collection of 240.00 whose payment
// carries 40.00 of VAT is 200.00 under its kind and the VAT row after it; the
// expense of 150.00 with 34.50 of VAT the VAT row first; the income outside the tax
// base under the loan kind a loan too; the payment of nothing but an invoice's VAT
// one VAT row named after the invoice. No row moves cash or bank money. The
// reversal removes the rows and the document is entered again.
TEST(UCT_JUInterneUctovanie, PostsTheLinesByTheirOperationAndReverses) {
  const TJednoducheUctovnictvo ju;
  TUctovanieJU t;
  const int nPohladavka = t.Faktura(true, "FV2401", "240", "40");
  const int nZavazok = t.Faktura(false, "FZ0060", "360", "60");
  const std::unique_ptr<TSYS_Zaznam> p = CreateTriedaZaznam(TUCT_JUInterneZaznam::nTrieda);
  auto& z = dynamic_cast<TSYS_DokladZaznam&>(*p);
  ASSERT_TRUE(t.Uloz(z, {{"I", "240", 0, "", false, t.nP01, nPohladavka},
                         {"-", "150", t.nKodVst, "1", false, t.nV01},
                         {"+", "80", 0, "", false, t.nP09},
                         {"U", "60", 0, "", false, t.nV01, nZavazok}}))
      << t.s.Messages().toStdString();
  const int n = z.nCislo_subjektu;
  EXPECT_EQ(t.Stav(n), QStringLiteral("Z|320.00|244.50"));

  const QString sLog = t.Spusti(n, false);
  EXPECT_EQ(t.Dennik(n), (QStringList{"1|#|Interný doklad|200.00|0.00|0.00|0.00|P01|0.00",
                                      "1|D|DPH na výstupe|40.00|0.00|-40.00|0.00|P20|0.00",
                                      "2|D|DPH na vstupe|0.00|34.50|34.50|0.00|V20|0.00",
                                      "2|#|Interný doklad|0.00|150.00|0.00|0.00|V01|0.00",
                                      "3|#|Interný doklad|80.00|0.00|-80.00|80.00|P09|0.00",
                                      "4|D|DPH na vstupe (FZ0060)|0.00|60.00|60.00|0.00|V20|0.00"}))
      << sLog.toStdString();
  EXPECT_EQ(t.Stav(n), QStringLiteral("R|320.00|244.50"));

  const QString sStorno = t.Spusti(n, true);
  EXPECT_EQ(t.Dennik(n), QStringList()) << sStorno.toStdString();
  EXPECT_EQ(t.Stav(n), QStringLiteral("Z|320.00|244.50"));
  EXPECT_EQ(t.Text(QStringLiteral("SELECT count(*) FROM ksz.subjekty WHERE zlozka = 53")), QStringLiteral("0"));
}

// An extraordinary expense is only its VAT, one row under the line's own kind, which
// lies outside the tax base.
TEST(UCT_JUInterneUctovanie, ExtraordinaryLineIsItsVatOnly) {
  const TJednoducheUctovnictvo ju;
  TUctovanieJU t;
  const std::unique_ptr<TSYS_Zaznam> p = CreateTriedaZaznam(TUCT_JUInterneZaznam::nTrieda);
  auto& z = dynamic_cast<TSYS_DokladZaznam&>(*p);
  ASSERT_TRUE(t.Uloz(z, {{"-", "100", t.nKodVst, "1", true, t.nV20}})) << t.s.Messages().toStdString();
  const QString sLog = t.Spusti(z.nCislo_subjektu, false);
  EXPECT_EQ(t.Dennik(z.nCislo_subjektu), QStringList{"1|#|DPH na vstupe|0.00|23.00|23.00|0.00|V20|0.00"})
      << sLog.toStdString();
}

// A posted document's line is not edited: the user's keys in the line text are
// refused with the reason, and the stored line stays.
TEST(UCT_JUInterneUctovanie, PostedDocumentRefusesALineEdit) {
  const TJednoducheUctovnictvo ju;
  TUctovanieJU t;
  int n = 0;
  {
    const std::unique_ptr<TSYS_Zaznam> p = CreateTriedaZaznam(TUCT_JUInterneZaznam::nTrieda);
    auto& z = dynamic_cast<TSYS_DokladZaznam&>(*p);
    ASSERT_TRUE(t.Uloz(z, {{"+", "80", 0, "", false, t.nP01}})) << t.s.Messages().toStdString();
    n = z.nCislo_subjektu;
  }
  t.Spusti(n, false);
  ASSERT_EQ(t.Stav(n), QStringLiteral("R|80.00|0.00"));
  TUCT_JUInterneForm f;
  f.bVizualny = true;
  ASSERT_TRUE(f.FRetrieve(n)) << t.s.Messages().toStdString();
  f.resize(1100, 700);
  ASSERT_TRUE(TKlavesnica::Zobraz(f));
  t.s.prompter.aMessages.clear();
  TKlavesnica::Napis(f.DBText_r, QStringLiteral("Zmena"), TKlavesnica::TOdchod::Tab);
  EXPECT_NE(f.Polozka.State(), TDataSetState::Edit);
  EXPECT_TRUE(t.s.Messages().contains(QStringLiteral("Doklad už bol účtovaný, riadky dokladu sa nedajú opravovať !")))
      << t.s.Messages().toStdString();
  EXPECT_EQ(t.Text(QStringLiteral("SELECT text_r FROM ksz.ju_interne_polozka WHERE cislo_subjektu = :d"), n),
            QStringLiteral("Interný doklad"));
  EXPECT_TRUE(f.grab().save(QDir::temp().filePath(QStringLiteral("kolmarx-ju-interny-zauctovany.png"))));
}
