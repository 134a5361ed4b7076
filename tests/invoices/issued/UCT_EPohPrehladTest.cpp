#include "invoices/issued/UCT_EPohPrehlad.h"

#include "invoices/EpohClient.h"
#include "invoices/issued/UCT_EpohZaznam.h"
#include "support/QStringPrint.h"
#include "system/core/runtime/SYS_AuditLog.h"
#include "system/data/navigation/SYS_ListSql.h"
#include "system/shell/SYS_PrehladForm.h"
#include "system/ui/overview/SYS_Grid.h"

#include <QCoreApplication>
#include <QDir>
#include <QTreeView>
#include "support/SuhrnnyFunkcia.h"

#include <gtest/gtest.h>

namespace {
std::unique_ptr<TSYS_PrehladGridForm> Prehlad() {
  auto p = TSYS_PrehladRegistry::Instance().Create(QStringLiteral("TUCT_EPohPrehlad"));
  p->nTriedaG = TUCT_EpohZaznam::nTrieda;
  p->nZlozkaG = TEpohClient::nZlozka;
  return p;
}

// The list row of invoice nDoklad; -1 when it is not listed.
int Riadok(const TSYS_PrehladGridForm& p, int nDoklad) {
  const int nKluc = p.Hlavicka.FieldByName(QStringLiteral("cislo_subjektu")).Index();
  for (int i = 0; i < p.Hlavicka.RecordCount(); ++i)
    if (p.Hlavicka.RowValue(i, nKluc).toInt() == nDoklad)
      return i;
  return -1;
}

// A list value of the row of invoice nDoklad, as the grid shows it.
QString Text(TSYS_PrehladGridForm& p, int nDoklad, const char* sPole) {
  const int nRow = Riadok(p, nDoklad);
  return nRow < 0 ? QStringLiteral("(none)")
                  : p.Hlavicka.RowText(nRow, p.Hlavicka.FieldByName(QString::fromLatin1(sPole)).Index());
}

// Invoices in each payment state: the unpaid amount in the invoice's currency
// written as a payment register leaves it, the record numbers by state.
struct TStavyUhrady {
  struct TStav {
    const char* sNazov;
    const char* sNeuhradene; // null: none
    TGridRowStyle styl;
    int nDoklad = 0;
  };
  QList<TStav> aStavy{{"uhradená", "0", TGridRowStyle::Default},
                      {"uhradená do pol centa", "0.004", TGridRowStyle::Default},
                      {"bez sumy neuhradenej", nullptr, TGridRowStyle::Default},
                      {"neuhradená", "120", TGridRowStyle::Red},
                      {"čiastočne uhradená", "20", TGridRowStyle::Green},
                      {"preplatená", "-5", TGridRowStyle::Green}};

  explicit TStavyUhrady(TEpohClient& t) {
    for (TStav& s : aStavy) {
      TUCT_EpohZaznam z;
      z.Vytvor();
      if (!t.Faktura(z, {{"100", true}}))
        return;
      s.nDoklad = z.nCislo_subjektu;
      t.s.owner.Exec(QStringLiteral("UPDATE ksz.pohladavky_hlavicka SET neuhr_suma_cm = :n WHERE cislo_subjektu = :d"),
                     {{QStringLiteral("n"), s.sNeuhradene ? QVariant(QString::fromLatin1(s.sNeuhradene)) : QVariant()},
                      {QStringLiteral("d"), s.nDoklad}});
    }
  }
};
} // namespace

// Deleting an invoice that drew two advances gives both their drawn amounts back and
// takes its VAT records along with its register row, header and lines.
TEST(UCT_EPohPrehlad, DeletingAnInvoiceGivesItsAdvancesBack) {
  TEpohClient t;
  const int nZaloha1 = t.Zaloha("EUR", "300", "300", "0", "0", "1");
  const int nZaloha2 = t.Zaloha("EUR", "500", "500", "100", "100", "1");
  ASSERT_GT(nZaloha1 * nZaloha2, 0) << t.s.Messages().toStdString();
  TUCT_EpohZaznam z;
  z.Vytvor();
  ASSERT_TRUE(t.Faktura(z, {{"1000", true}, {nullptr, false, nZaloha1}, {nullptr, false, nZaloha2}}))
      << t.s.Messages().toStdString();
  const int n = z.nCislo_subjektu;
  const QString sCerpane = QStringLiteral("SELECT string_agg(suma_cerp::numeric(19,2)::text, ' ' ORDER BY "
                                          "cislo_subjektu) FROM ksz.zalohy WHERE cislo_subjektu IN (%1, %2)")
                               .arg(nZaloha1)
                               .arg(nZaloha2);
  ASSERT_EQ(t.Text(sCerpane), QStringLiteral("300.00 500.00"));

  ASSERT_TRUE(Prehlad()->FDelete(n)) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Text(sCerpane), QStringLiteral("0.00 100.00"));
  EXPECT_EQ(t.Text(QStringLiteral("SELECT (SELECT count(*) FROM ksz.suma_dph WHERE prv_doklad = :d) + (SELECT count(*) "
                                  "FROM ksz.pohladavky_polozka WHERE cislo_subjektu = :d) + (SELECT count(*) FROM "
                                  "ksz.pohladavky_hlavicka WHERE cislo_subjektu = :d) + (SELECT count(*) FROM "
                                  "ksz.subjekty WHERE cislo_subjektu = :d)"),
                   n),
            QStringLiteral("0"));
}

// What stays, checked in this order: an invoice in a closed VAT period (of a year
// after the first, which knows no closed periods), a posted one, one with a paired
// payment; nothing of it is deleted.
TEST(UCT_EPohPrehlad, RefusedDeletionsKeepTheInvoice) {
  struct {
    bool bUzavrete, bZauctovana, bUhradena;
    const char* sSprava;
  } cases[] = {
      {true, true, true, "Doklad je po uzávierke DPH, vymazanie nie je povolené !"},
      {false, true, true, "Doklad je v stave \"Rozúčtovaný\", vymazanie nie je povolené !"},
      {false, false, true, "Na faktúre je zaznamenaná úhrada, vymazanie nie je povolené !"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sSprava);
    TEpohClient t(false);
    TUCT_EpohZaznam z;
    z.Vytvor();
    ASSERT_TRUE(t.Faktura(z, {{"100", true}})) << t.s.Messages().toStdString();
    const int n = z.nCislo_subjektu;
    if (c.bZauctovana)
      t.s.owner.Exec(QStringLiteral("UPDATE ksz.pohladavky_hlavicka SET stav = 'R' WHERE cislo_subjektu = :d"),
                     {{QStringLiteral("d"), n}});
    if (c.bUhradena)
      t.s.owner.Exec(QStringLiteral("INSERT INTO ksz.uhrady (cislo_subjektu, prv_doklad, prv_riadok, partner, parznak, "
                                    "suma, suma_cm, mena, parovy, typ, datum_uhrady) VALUES (:u, :u, 1, :p, 'X', 10, 10, "
                                    ":m, :d, 'I', '2026-06-12')"),
                     {{QStringLiteral("u"), t.Zaznam(32, QStringLiteral("UH1"))},
                      {QStringLiteral("p"), t.nPartner},
                      {QStringLiteral("m"), t.nEUR},
                      {QStringLiteral("d"), n}});
    if (c.bUzavrete)
      t.s.owner.Exec(QStringLiteral("UPDATE ksz.lokal_param SET danove_obdobie = '007' WHERE rok = 2026"));
    t.s.prompter.aMessages.clear();
    EXPECT_FALSE(Prehlad()->FDelete(n));
    EXPECT_TRUE(t.s.Messages().contains(QString::fromUtf8(c.sSprava))) << t.s.Messages().toStdString();
    EXPECT_EQ(t.Text(QStringLiteral("SELECT (SELECT count(*) FROM ksz.suma_dph WHERE prv_doklad = :d) || ' ' || "
                                    "(SELECT count(*) FROM ksz.pohladavky_polozka WHERE cislo_subjektu = :d)"),
                     n),
              QStringLiteral("1 1"));
  }
}

// The grid colours a row by what is left to pay in the invoice's currency: red when
// nothing is paid, green when partly paid or over-paid, plain when settled (to the
// cent) or without an unpaid amount.
TEST(UCT_EPohPrehlad, RowColourTellsThePaymentState) {
  TEpohClient t;
  const TStavyUhrady stavy(t);
  auto p = Prehlad();
  ASSERT_TRUE(p->FRetrieve(QString(), false)) << t.s.Messages().toStdString();
  for (const auto& s : stavy.aStavy) {
    SCOPED_TRACE(s.sNazov);
    ASSERT_GT(s.nDoklad, 0) << t.s.Messages().toStdString();
    const int nRow = Riadok(*p, s.nDoklad);
    ASSERT_GE(nRow, 0);
    ASSERT_TRUE(p->DevGrid->Model().RowStyle);
    EXPECT_EQ(int(p->DevGrid->Model().RowStyle(nRow)), int(s.styl));
  }
}

// The folder window of the invoices in each payment state, as the user sees it.
TEST(UCT_EPohPrehlad, FolderWindowShowsTheColouredInvoices) {
  TEpohClient t;
  const TStavyUhrady stavy(t);
  TSYS_PrehladForm okno(nullptr);
  ASSERT_TRUE(okno.Enter(TEpohClient::nZlozka, QString(), false)) << t.s.Messages().toStdString();
  okno.resize(1400, 420);
  okno.show();
  QCoreApplication::processEvents();
  TSYS_Grid& g = *okno.GetFormGrid()->DevGrid;
  EXPECT_EQ(g.Model().DisplayedCount(), int(stavy.aStavy.size()));
  const QModelIndex i = g.Model().index(0, 0);
  EXPECT_TRUE(i.isValid());
  EXPECT_TRUE(okno.grab().save(QDir::temp().filePath(QStringLiteral("kolmarx-faktury-odberatelom.png"))));
  okno.close();
}

// The list's own columns: the VAT and base of the VAT records that draw no advance,
// the partner's short name and whether it has a company, tax and VAT number, each
// flag and the corrective flag shown as "Ano" or "Nie". The list follows the list
// rules.
TEST(UCT_EPohPrehlad, ListShowsVatBaseAndPartnerFlags) {
  TEpohClient t;
  t.s.owner.Exec(QStringLiteral("UPDATE ksz.obchodni_partneri SET sknazov = 'Odberateľ', dic = '' WHERE cislo_subjektu = :p"),
                 {{QStringLiteral("p"), t.nPartner}});
  const int nZaloha = t.Zaloha("EUR", "60", "60", "0", "0", "1");
  t.s.owner.Exec(QStringLiteral("UPDATE ksz.zalohy SET sadzba = :k WHERE cislo_subjektu = :z"),
                 {{QStringLiteral("k"), t.nKod20}, {QStringLiteral("z"), nZaloha}});
  TUCT_EpohZaznam z;
  z.Vytvor();
  ASSERT_TRUE(t.Faktura(z, {{"100", true}, {"30"}, {nullptr, false, nZaloha}})) << t.s.Messages().toStdString();
  const int n = z.nCislo_subjektu;
  auto p = Prehlad();
  EXPECT_EQ(CheckListSqlRules(p->Hlavicka.SQL), QStringList());
  ASSERT_TRUE(p->FRetrieve(QString(), false)) << t.s.Messages().toStdString();
  const QStringList aStlpce{"suma_dph", "suma_dph_cm", "zaklad_dph", "zaklad_dph_cm", "fakt_suma", "sknazov",
                            "je_ico", "je_dic", "je_icdph", "opravny", "stav"};
  QStringList aHodnoty;
  for (const QString& s : aStlpce)
    aHodnoty << Text(*p, n, qPrintable(s));
  EXPECT_EQ(aHodnoty, QStringList({"20,00", "20,00", "130,00", "130,00", "150,00", "Odberateľ", "Ano", "Nie", "Ano",
                                   "Nie", "Zapísaný"}));
}

// Function 53 hands the invoice to the EC sales list's function: the dialog's
// values become its rows; while that function is missing it fails with the reason
// and the rows stay.
TEST(UCT_EPohPrehlad, EcSalesListFunctionIncludesTheInvoice) {
  TEpohClient t;
  TUCT_EpohZaznam z;
  z.Vytvor();
  ASSERT_TRUE(t.Faktura(z, {{"100", true}})) << t.s.Messages().toStdString();
  QString sLog = SpustiSuhrnnyVykaz(*Prehlad(), TUCT_EPohPrehlad::nFunkciaSuhrnnyVykaz, z.nCislo_subjektu, "120");
  EXPECT_TRUE(sLog.contains(QStringLiteral("Spracovanie prvotného dokladu bolo úspešne dokončené !"))) << sLog.toStdString();
  EXPECT_EQ(RiadkySuhrnneho(t.s.owner, z.nCislo_subjektu), QStringList({QStringLiteral("|120.00")}));
  t.s.owner.Exec(QStringLiteral("DELETE FROM ksz.funkcie WHERE cislo_funkcie = 52"));
  t.s.prompter.aMessages.clear();
  sLog = SpustiSuhrnnyVykaz(*Prehlad(), TUCT_EPohPrehlad::nFunkciaSuhrnnyVykaz, z.nCislo_subjektu, "0") + t.s.Messages();
  EXPECT_TRUE(sLog.contains(QStringLiteral("Chyba pri vykonaní funkcie, chybové hlásenie:"))) << sLog.toStdString();
  EXPECT_TRUE(sLog.contains(QStringLiteral("Chyba pri vytvorení funkcie pre súhrnný výkaz !"))) << sLog.toStdString();
  EXPECT_EQ(RiadkySuhrnneho(t.s.owner, z.nCislo_subjektu), QStringList({QStringLiteral("|120.00")}));
}
