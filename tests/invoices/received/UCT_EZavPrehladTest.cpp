#include "invoices/received/UCT_EZavPrehlad.h"

#include "EZavUlozeneClient.h"
#include "support/QStringPrint.h"
#include "system/data/navigation/SYS_ListSql.h"
#include "system/shell/SYS_PrehladForm.h"
#include "system/ui/overview/SYS_Grid.h"

#include <QCoreApplication>
#include <QDir>
#include <gtest/gtest.h>

namespace {
std::unique_ptr<TSYS_PrehladGridForm> Prehlad() {
  auto p = TSYS_PrehladRegistry::Instance().Create(QStringLiteral("TUCT_EZavPrehlad"));
  p->nTriedaG = 32;
  p->nZlozkaG = TEZavUlozeneClient::nZlozka;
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

QString Text(TSYS_PrehladGridForm& p, int nDoklad, const QString& sPole) {
  const int nRow = Riadok(p, nDoklad);
  return nRow < 0 ? QStringLiteral("(none)") : p.Hlavicka.RowText(nRow, p.Hlavicka.FieldByName(sPole).Index());
}

// Received invoices of 100.00 (120.00 with VAT) in each payment state, the unpaid
// amount and the total in the invoice's currency written as payments leave them.
struct TStavyUhrady {
  struct TStav {
    const char* sNazov;
    const char* sNeuhradene; // null: none
    const char* sSuma;
    TGridRowStyle styl;
    int nDoklad = 0;
  };
  QList<TStav> aStavy{{"neuhradená", "120", "120", TGridRowStyle::Red},
                      {"neuhradená, suma s pol centom", "120.004", "120", TGridRowStyle::Red},
                      {"čiastočne uhradená", "40", "120", TGridRowStyle::Green},
                      {"preplatená", "-5", "120", TGridRowStyle::Green},
                      {"uhradená", "0", "120", TGridRowStyle::Default},
                      {"uhradená do pol centa", "0.004", "120", TGridRowStyle::Default},
                      {"bez sumy neuhradenej", nullptr, "120", TGridRowStyle::Default},
                      {"nulová", "0", "0", TGridRowStyle::Default}};

  explicit TStavyUhrady(TEZavUlozeneClient& z) {
    int i = 0;
    for (TStav& s : aStavy) {
      s.nDoklad = z.Faktura(qPrintable(QStringLiteral("300%1").arg(++i)), {{"100", true}});
      z.t.s.owner.Exec(QStringLiteral("UPDATE ksz.zavazky_hlavicka SET neuhr_suma_cm = :n, suma_cm = :s "
                                      "WHERE cislo_subjektu = :d"),
                       {{QStringLiteral("n"), s.sNeuhradene ? QVariant(QString::fromLatin1(s.sNeuhradene)) : QVariant()},
                        {QStringLiteral("s"), QString::fromLatin1(s.sSuma)},
                        {QStringLiteral("d"), s.nDoklad}});
    }
  }
};

// The numbers of the invoice's VAT records, lines, header and register row.
QString Zvysky(TEZavUlozeneClient& z, int n) {
  return z.Text(QStringLiteral("SELECT concat_ws(' ', (SELECT count(*) FROM ksz.suma_dph WHERE prv_doklad = :d), "
                               "(SELECT count(*) FROM ksz.zavazky_polozka WHERE cislo_subjektu = :d), "
                               "(SELECT count(*) FROM ksz.zavazky_hlavicka WHERE cislo_subjektu = :d), "
                               "(SELECT count(*) FROM ksz.subjekty WHERE cislo_subjektu = :d))"),
                n);
}
} // namespace

// Deleting an invoice whose two lines draw one advance gives both drawn amounts and
// their VAT back, so the advance is drawn as before the invoice, and takes its VAT
// records along with its register row, header and lines.
TEST(UCT_EZavPrehlad, DeletingAnInvoiceGivesItsDrawingsBack) {
  TEZavUlozeneClient z;
  const int nZaloha = z.Zaloha("600", true);
  const QString sCerpane = QStringLiteral("SELECT concat_ws(' ', suma_cerp::numeric(19,2), suma_cerp_cm::numeric(19,2), "
                                          "suma_dph_cerp::numeric(19,2)) FROM ksz.zalohy WHERE cislo_subjektu = :d");
  z.t.s.owner.Exec(QStringLiteral("UPDATE ksz.zalohy SET suma_cerp = 60, suma_cerp_cm = 60, suma_dph_cerp = 10 "
                                  "WHERE cislo_subjektu = :z"),
                   {{QStringLiteral("z"), nZaloha}});
  const int n = z.Faktura("2001", {{"1000", true}, {"240", true, nZaloha}, {"120", true, nZaloha}});
  ASSERT_EQ(z.Text(sCerpane, nZaloha), QStringLiteral("420.00 420.00 70.00"));
  ASSERT_EQ(Zvysky(z, n), QStringLiteral("3 3 1 1"));

  ASSERT_TRUE(Prehlad()->FDelete(n)) << z.t.s.Messages().toStdString();
  EXPECT_EQ(z.Text(sCerpane, nZaloha), QStringLiteral("60.00 60.00 10.00"));
  EXPECT_EQ(Zvysky(z, n), QStringLiteral("0 0 0 0"));
}

// What stays, checked in this order: an invoice in a closed VAT period (of a year
// after the first, which knows no closed periods), a posted one, one with a paired
// payment (also in the open VAT period); nothing of it is deleted. A reversed invoice
// may go.
TEST(UCT_EZavPrehlad, RefusedDeletionsKeepTheInvoice) {
  const struct {
    bool bUzavrete;
    const char* sStav;
    bool bUhradena;
    const char* sSprava; // null: deleted
  } aCases[] = {
      {true, "R", true, "Doklad je po uzávierke DPH, vymazanie nie je povolené !"},
      {false, "R", true, "Doklad je v stave \"Rozúčtovaný\", vymazanie nie je povolené !"},
      {false, "Z", true, "Na faktúre je zaznamenaná úhrada, vymazanie nie je povolené !"},
      {false, "S", false, nullptr},
  };
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.sSprava ? c.sSprava : "deleted");
    TEZavUlozeneClient z(false);
    const int n = z.Faktura("2001", {{"100", true}});
    z.t.s.owner.Exec(QStringLiteral("UPDATE ksz.zavazky_hlavicka SET stav = :s WHERE cislo_subjektu = :d"),
                     {{QStringLiteral("s"), QString::fromLatin1(c.sStav)}, {QStringLiteral("d"), n}});
    if (c.bUhradena)
      z.t.s.owner.Exec(QStringLiteral("INSERT INTO ksz.uhrady (cislo_subjektu, prv_doklad, prv_riadok, partner, parznak, "
                                      "suma, suma_cm, mena, parovy, typ, datum_uhrady) VALUES (:u, :u, 1, :p, '2001', 10, "
                                      "10, :m, :d, 'U', '2026-06-12')"),
                       {{QStringLiteral("u"), z.t.Zaznam(32, QStringLiteral("UH1"))},
                        {QStringLiteral("p"), z.t.nPartner},
                        {QStringLiteral("m"), z.t.nEUR},
                        {QStringLiteral("d"), n}});
    if (c.bUzavrete)
      z.t.s.owner.Exec(QStringLiteral("UPDATE ksz.lokal_param SET danove_obdobie = '007' WHERE rok = 2026"));
    z.t.s.prompter.aMessages.clear();
    EXPECT_EQ(Prehlad()->FDelete(n), !c.sSprava) << z.t.s.Messages().toStdString();
    if (c.sSprava) {
      EXPECT_TRUE(z.t.s.Messages().contains(QString::fromUtf8(c.sSprava))) << z.t.s.Messages().toStdString();
    }
    EXPECT_EQ(Zvysky(z, n), c.sSprava ? QStringLiteral("1 1 1 1") : QStringLiteral("0 0 0 0"));
  }
}

// The grid colours a row by what is left to pay in the invoice's currency, compared
// in cents: red when nothing is paid, green when partly paid or over-paid, plain when
// settled, without an unpaid amount or of no amount at all.
TEST(UCT_EZavPrehlad, RowColourTellsThePaymentState) {
  TEZavUlozeneClient z;
  const TStavyUhrady stavy(z);
  auto p = Prehlad();
  ASSERT_TRUE(p->FRetrieve(QString(), false)) << z.t.s.Messages().toStdString();
  ASSERT_TRUE(p->DevGrid->Model().RowStyle);
  for (const auto& s : stavy.aStavy) {
    SCOPED_TRACE(s.sNazov);
    const int nRow = Riadok(*p, s.nDoklad);
    ASSERT_GE(nRow, 0);
    EXPECT_EQ(int(p->DevGrid->Model().RowStyle(nRow)), int(s.styl));
  }
}

// The list's own columns: the VAT and base of the VAT records that draw no advance,
// the partner's short name and whether it has a company, tax and VAT number, each
// flag shown as "Ano" or "Nie", the state by its description and the dates as
// dd.mm.yyyy. The list follows the list rules.
TEST(UCT_EZavPrehlad, ListShowsVatBaseAndPartnerFlags) {
  TEZavUlozeneClient z;
  z.t.s.owner.Exec(QStringLiteral("UPDATE ksz.obchodni_partneri SET sknazov = 'Dodávateľ', dic = ' ' "
                                  "WHERE cislo_subjektu = :p"),
                   {{QStringLiteral("p"), z.t.nPartner}});
  const int n = z.Faktura("2001", {{"100", true}, {"30"}, {"60", true, z.Zaloha("60", true)}});
  auto p = Prehlad();
  EXPECT_EQ(CheckListSqlRules(p->Hlavicka.SQL), QStringList());
  ASSERT_TRUE(p->FRetrieve(QString(), false)) << z.t.s.Messages().toStdString();
  QStringList aHodnoty;
  for (const char* s : {"suma_dph", "suma_dph_cm", "zaklad_dph", "zaklad_dph_cm", "fakt_suma", "zaloha_suma",
                        "sknazov", "je_ico", "je_dic", "je_icdph", "opravny", "stav", "d_dodania", "d_vyhotovenia"})
    aHodnoty << Text(*p, n, QString::fromLatin1(s));
  EXPECT_EQ(aHodnoty, QStringList({"20,00", "20,00", "130,00", "130,00", "150,00", "-60,00", "Dodávateľ", "Ano", "Nie",
                                   "Ano", "Nie", "Zapísaný", "05.06.2026", "08.06.2026"}));
}

// The folder window of the invoices in each payment state, as the user sees it.
TEST(UCT_EZavPrehlad, FolderWindowShowsTheColouredInvoices) {
  TEZavUlozeneClient z;
  const TStavyUhrady stavy(z);
  TSYS_PrehladForm okno(nullptr);
  ASSERT_TRUE(okno.Enter(TEZavUlozeneClient::nZlozka, QString(), false)) << z.t.s.Messages().toStdString();
  okno.resize(1400, 420);
  okno.show();
  QCoreApplication::processEvents();
  TSYS_Grid& g = *okno.GetFormGrid()->DevGrid;
  EXPECT_EQ(g.Model().DisplayedCount(), int(stavy.aStavy.size()));
  EXPECT_TRUE(okno.grab().save(QDir::temp().filePath(QStringLiteral("kolmarx-faktury-od-dodavatelov.png"))));
  okno.close();
}
