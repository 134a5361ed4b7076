#include "reports/ledger/LedgerKlient.h"
#include "reports/ledger/REP_KartyUctovForm.h"
#include "support/Klavesnica.h"
#include "support/QStringPrint.h"
#include "support/ReportTools.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/report/SYS_ReportBand.h"
#include "system/ui/report/SYS_ReportForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// 311001 with its opening balance, turnovers from January to June as its journal
// lines give them (one line with the account on both sides, one not taken over,
// one of a zero amount), 518001 with a February turnover only and 604001 with the
// credit side of the sales.
struct TKarty {
  TKarty() : k(2026) {
    const int nID = k.Doklad(230, QStringLiteral("ID000001"), QStringLiteral("Predaj"));
    const int nBV = k.Doklad(2, QStringLiteral("BV00001"), QStringLiteral("Výpis"));
    k.BankovyRiadok(nBV, 1, QStringLiteral("Úhrada od odberateľa"));
    k.Riadok({nID, 1, "311001", "604001", "100", QDate(2026, 1, 20)});
    k.Riadok({nBV, 1, "221001", "311001", "30", QDate(2026, 2, 3)});
    k.Riadok({nID, 2, "311001", "604001", "200", QDate(2026, 4, 10)});
    k.Riadok({nBV, 1, "221001", "311001", "150", QDate(2026, 5, 5)});
    k.Riadok({nID, 3, "311001", "311001", "50", QDate(2026, 6, 30)});
    k.Riadok({nID, 4, "311001", "604001", "0", QDate(2026, 6, 30)});
    k.Riadok({nID, 5, "311001", "604001", "77", QDate(2026, 6, 30), false});
    k.Zostatok("311001", 2026, "1000", "0", {{1, {"100", "0"}}, {2, {"0", "30"}}, {4, {"200", "0"}}, {5, {"0", "150"}}, {6, {"50", "50"}}});
    k.Zostatok("518001", 2026, "0", "0", {{2, {"40", "0"}}});
    k.Zostatok("604001", 2026, "0", "0", {{1, {"0", "100"}}, {4, {"0", "200"}}});
    k.Zostatok("604001", 2025, "0", "0", {{4, {"0", "999"}}});
    d.FormCreate();
    EXPECT_TRUE(d.FInit(25, 24));
    d.cmbKAR_Od->setCurrentIndex(3);
    d.cmbKAR_Do->setCurrentIndex(5);
  }
  QString Pdf() {
    SYS_ReportForm = &host;
    return PdfText(k.Pdf(d, QStringLiteral("karty.pdf")));
  }
  TLedgerKlient k;
  TREP_KartyUctovForm d;
  TSYS_ReportForm host;
};

// The running balance after each line of 311001's card in the printed text, then the card's total line.
QStringList Zostatky311001(const QString& sText) {
  const qsizetype nKarta = sText.indexOf(QStringLiteral("Účet: 311001"));
  const QStringList aRiadky = sText.mid(nKarta, sText.indexOf(QStringLiteral("Účet: 518001")) - nKarta).split(u'\n');
  QStringList aZostatky;
  for (const QString& s : aRiadky)
    if (s.contains(QStringLiteral("ID000001")) || s.contains(QStringLiteral("BV00001")) ||
        s.contains(QStringLiteral("Spolu účet 311001")))
      aZostatky << s.simplified().section(u' ', -2);
  return aZostatky;
}

QStringList Karty(TREP_KartyUctovForm& d) {
  auto q = d.Master();
  q->Open();
  return Riadky(*q, {QStringLiteral("ucet_refer"), QStringLiteral("md_poc_stav"), QStringLiteral("dal_poc_stav")});
}

} // namespace

// April to June: each account's card brings forward its opening balance and the
// turnovers of January to March, the lines follow with a running balance that ends
// at the balance the account's rows give at the end of June; the line with the
// account on both sides is listed once, the line not taken over never, and an
// account without lines in the range still gets its card.
TEST(REP_KartyUctovForm, AprilToJuneBringsForwardAndEndsAtTheBalance) {
  TKarty t;
  EXPECT_EQ(Karty(t.d), QStringList({"311001|1100|30", "518001|40|0", "604001|0|100"}));
  auto q = t.d.Detail();
  q->SetParam(QStringLiteral("ucet"), t.k.Ucet(QStringLiteral("311001")));
  q->Open();
  EXPECT_EQ(Riadky(*q, {QStringLiteral("doklad_refer"), QStringLiteral("doklad_nazov"), QStringLiteral("md_ucet_refer"),
                        QStringLiteral("dal_ucet_refer"), QStringLiteral("suma"), QStringLiteral("mesiac"),
                        QStringLiteral("nazov")}),
            QStringList({"ID000001|Predaj|311001|604001|200|4|Interné doklady",
                         "BV00001|Úhrada od odberateľa|221001|311001|150|5|Bankové výpisy",
                         "ID000001|Predaj|311001|311001|50|6|Interné doklady",
                         "ID000001|Predaj|311001|604001|0|6|Interné doklady"}));
  const QString sText = t.Pdf();
  EXPECT_EQ(t.k.s.Messages(), QString());
  // The account's balance at the end of June by SQL.
  const QString sKoniec =
      t.k.s.owner
          .Value(QStringLiteral("SELECT to_char(sum(coalesce(md_poc,0)+coalesce(md1,0)+coalesce(md2,0)+coalesce(md3,0)"
                                "+coalesce(md4,0)+coalesce(md5,0)+coalesce(md6,0)-coalesce(dal_poc,0)-coalesce(dal1,0)"
                                "-coalesce(dal2,0)-coalesce(dal3,0)-coalesce(dal4,0)-coalesce(dal5,0)-coalesce(dal6,0)), "
                                "'FM9999990.00') FROM ksz.msuc m JOIN ksz.subjekty s ON "
                                "s.cislo_subjektu = m.cislo_subjektu AND s.rok = 2026 WHERE m.ucet = :u"),
                 {{QStringLiteral("u"), t.k.Ucet(QStringLiteral("311001"))}})
          .toString();
  // The running balance after each line, then the card's total line.
  const qsizetype nKarta = sText.indexOf(QStringLiteral("Účet: 311001"));
  const QStringList aRiadky = sText.mid(nKarta, sText.indexOf(QStringLiteral("Účet: 518001")) - nKarta).split(u'\n');
  const QStringList aZostatky = Zostatky311001(sText);
  EXPECT_EQ(aZostatky, QStringList({"1 270,00", "1 120,00", "1 120,00", "1 120,00", "1 120,00"}));
  ASSERT_FALSE(aZostatky.isEmpty());
  EXPECT_EQ(QString(aZostatky.last()).remove(u' ').replace(u',', u'.'), sKoniec);
  EXPECT_EQ(aRiadky.filter(QStringLiteral("ID000001")).size(), 3);
  EXPECT_TRUE(sText.contains(QStringLiteral("Účet: 518001"))) << sText.toStdString();
  EXPECT_TRUE(sText.contains(QStringLiteral("Karty účtov (apríl - jún 2026)")));
  EXPECT_EQ(t.d.lblNeprevzate->text(), QStringLiteral("POZOR ! Účtovný denník obsahuje neprevzaté pohyby (počet: 1 ) !"));
}

// The options of the print: January brings forward only the opening balances, a
// chosen synthetic account gives the cards of its analytic accounts, zero lines
// are left out on request and a range ending before it begins lists no line but
// keeps every card.
TEST(REP_KartyUctovForm, RangeAccountsAndZeroLines) {
  TKarty t;
  t.d.cmbKAR_Od->setCurrentIndex(0);
  EXPECT_EQ(Karty(t.d), QStringList({"311001|1000|0", "518001|0|0", "604001|0|0"}));
  t.d.rbtKAR_Vybrane->setChecked(true);
  t.d.tblParam.Edit();
  t.d.tblParam.FieldByName(QStringLiteral("UCET_REFER")).SetAsString(QStringLiteral("311..."));
  t.d.tblParam.Post();
  EXPECT_EQ(Karty(t.d), QStringList({"311001|1000|0"}));
  t.d.tblParam.Edit();
  t.d.tblParam.FieldByName(QStringLiteral("UCET_REFER")).SetAsString(QString());
  t.d.tblParam.Post();
  EXPECT_EQ(Karty(t.d).size(), 3);
  t.d.cmbKAR_Od->setCurrentIndex(3);
  t.d.chkKAR_Nula->setChecked(true);
  auto q = t.d.Detail();
  q->SetParam(QStringLiteral("ucet"), t.k.Ucet(QStringLiteral("311001")));
  q->Open();
  EXPECT_EQ(q->RecordCount(), 3);
  t.d.cmbKAR_Od->setCurrentIndex(6);
  const QString sText = t.Pdf();
  for (const char* s : {"Účet: 311001", "Účet: 518001", "Účet: 604001"})
    EXPECT_TRUE(sText.contains(QString::fromUtf8(s))) << s;
  EXPECT_FALSE(sText.contains(QStringLiteral("ID000001")));
}

// The counts of turnovers enlarge the footers; monthly totals hide the footers per
// date while the account and month footers keep their heights; partners and texts
// are printed on request.
TEST(REP_KartyUctovForm, FootersFollowTheOptions) {
  struct TPripad {
    bool bPocet, bMes;
    int nUcet, nDatum, nMesiac;
    bool bDatum, bDeti;
  };
  for (const TPripad& p : {TPripad{false, false, 20, 15, 15, true, false}, TPripad{true, false, 25, 17, 17, true, true},
                           TPripad{true, true, 25, 0, 17, false, true}}) {
    TKarty t;
    t.d.chkKAR_Pocet->setChecked(p.bPocet);
    t.d.chkKAR_Mes->setChecked(p.bMes);
    t.d.chkKAR_Texty->setChecked(true);
    const QString sText = t.Pdf();
    const TSYS_Report& r = t.host.frxReport;
    EXPECT_EQ(r.Band(QStringLiteral("UcetFooter")).Height, p.nUcet);
    EXPECT_EQ(r.Band(QStringLiteral("DatumFooter")).Height, p.nDatum);
    EXPECT_EQ(r.Band(QStringLiteral("MesiacFooter")).Height, p.nMesiac);
    EXPECT_EQ(r.Band(QStringLiteral("DatumFooter")).Visible, p.bDatum);
    EXPECT_EQ(r.Band(QStringLiteral("UcetFooterChild")).Visible, p.bDeti);
    EXPECT_EQ(sText.contains(QStringLiteral("Spolu dňa 10.04.2026")), p.bDatum);
    EXPECT_EQ(sText.contains(QStringLiteral("Počet obratov")), p.bPocet);
    EXPECT_TRUE(sText.contains(QStringLiteral("Spolu za mesiac apríl")));
    EXPECT_TRUE(sText.contains(QStringLiteral("Úhrada od odberateľa")));
  }
}

namespace {

// The card of account sUcet in a print's text, from its heading to its total line,
// each line with its spaces made single (the columns of a sheet's text come out
// spaced by the widest text on the sheet).
QStringList Karta(const QString& sText, const QString& sUcet) {
  QStringList a;
  for (const QString& s : sText.split(u'\n')) {
    if (s.contains(QStringLiteral("Účet: ") + sUcet) || !a.isEmpty())
      a << s.simplified();
    if (!a.isEmpty() && s.contains(QStringLiteral("Spolu účet ") + sUcet))
      break;
  }
  return a;
}

} // namespace

// All accounts' cards read the lines of every account in one statement and find each
// account's lines by the account: each card lists the same lines in the same order,
// with the same totals, as the card of its account printed alone, in either order
// and with zero lines left out or not; an account without lines in the range keeps
// its card, and lines of an account without a card are not read. Two lines alike in
// date and accounts keep the order they were entered in, though the second one's row
// lies first in the table.
TEST(REP_KartyUctovForm, EachCardListsAsItsAccountAlone) {
  // The running balances after the two lines alike: the bank statement's line of May
  // comes before them when the lines go by the kind of document.
  struct TPripad {
    bool bTypDokladu, bNula;
    const char *sPo5, *sPo7;
  };
  for (const TPripad& p : {TPripad{false, false, "1 275,00", "1 282,00"}, TPripad{true, true, "1 125,00", "1 132,00"}}) {
    SCOPED_TRACE(p.bTypDokladu);
    TKarty t;
    const int nID = t.k.Doklad(230, QStringLiteral("ID000002"), QStringLiteral("Predaj 2"));
    const int nPrvy = t.k.Riadok({nID, 1, "311001", "604001", "5", QDate(2026, 4, 10)});
    t.k.Riadok({nID, 2, "311001", "604001", "7", QDate(2026, 4, 10)});
    t.k.Riadok({nID, 3, "604001", "311001", "9", QDate(2026, 7, 1)});
    t.k.s.AsOwner(QStringLiteral("UPDATE ksz.dennik SET suma = suma WHERE cislo_subjektu = %1").arg(nPrvy));
    t.d.rbtTypDokladu->setChecked(p.bTypDokladu);
    t.d.chkKAR_Nula->setChecked(p.bNula);
    t.d.chkKAR_Texty->setChecked(true);
    const QString sVsetky = t.Pdf();
    auto m = t.d.Master();
    m->Open();
    auto q = t.d.Detail(m.get());
    q->Open();
    const QStringList aStlpce{QStringLiteral("ucet"), QStringLiteral("doklad_refer"), QStringLiteral("md_ucet_refer"),
                              QStringLiteral("dal_ucet_refer"), QStringLiteral("suma"), QStringLiteral("mesiac")};
    const QStringList aVsetky = Riadky(*q, aStlpce);
    const auto Ucet = [&](const QString& sUcet) {
      return QRegularExpression(QStringLiteral("^%1\\|").arg(t.k.Ucet(sUcet)));
    };
    EXPECT_TRUE(aVsetky.filter(Ucet(QStringLiteral("221001"))).isEmpty());
    QStringList aSpolu;
    for (const char* s : {"311001", "518001", "604001"}) {
      const QString sUcet = QString::fromLatin1(s);
      SCOPED_TRACE(s);
      auto u = t.d.Detail();
      u->SetParam(QStringLiteral("ucet"), t.k.Ucet(sUcet));
      u->Open();
      const QStringList aUcet = Riadky(*u, aStlpce);
      EXPECT_EQ(aVsetky.filter(Ucet(sUcet)), aUcet);
      aSpolu << aUcet;
      t.d.rbtKAR_Vybrane->setChecked(true);
      t.d.tblParam.Edit();
      t.d.tblParam.FieldByName(QStringLiteral("UCET_REFER")).SetAsString(sUcet);
      t.d.tblParam.Post();
      const QStringList sKarta = Karta(sVsetky, sUcet);
      EXPECT_FALSE(sKarta.isEmpty());
      EXPECT_EQ(Karta(t.Pdf(), sUcet), sKarta);
      t.d.rbtKAR_Vsetky->setChecked(true);
    }
    EXPECT_EQ(aSpolu.size(), aVsetky.size());
    const QStringList aKarta = Karta(sVsetky, QStringLiteral("311001"));
    EXPECT_EQ(aKarta.filter(QStringLiteral("ID000002")),
              QStringList({QStringLiteral("10.04.2026 ID000002 Predaj 2 604001 5,00 0,00 ") + QLatin1String(p.sPo5),
                           QStringLiteral("10.04.2026 ID000002 Predaj 2 604001 7,00 0,00 ") + QLatin1String(p.sPo7)}));
    EXPECT_TRUE(Karta(sVsetky, QStringLiteral("518001")).filter(QRegularExpression(QStringLiteral("ID0|BV0"))).isEmpty());
  }
}

// The user picks April to June by the arrow keys, leaving each list by Tab or by
// Enter, and prints the cards of all accounts: 311001's card ends at its balance of
// June with the same running balances as when the months are set by code, and the
// cards of the other accounts follow.
TEST(REP_KartyUctovForm, MonthsTypedThroughTheDialog) {
  const QString s = TKlavesnica::RovnakoTabAjEnter([](TKlavesnica::TOdchod odchod, QString& sVysledok) {
    TKarty t;
    t.d.cmbKAR_Od->setCurrentIndex(0);
    t.d.cmbKAR_Do->setCurrentIndex(11);
    ASSERT_TRUE(TKlavesnica::Zobraz(t.d));
    ASSERT_TRUE(TKlavesnica::Vyber(t.d.cmbKAR_Od, QStringLiteral("apríl"), odchod));
    ASSERT_TRUE(TKlavesnica::Vyber(t.d.cmbKAR_Do, QStringLiteral("jún"), odchod));
    EXPECT_TRUE(t.d.rbtKAR_Vsetky->isChecked());
    const QString sText = t.Pdf();
    EXPECT_EQ(t.k.s.Messages(), QString());
    QStringList aKarty;
    for (const char* sUcet : {"Účet: 311001", "Účet: 518001", "Účet: 604001"})
      aKarty << QString::number(sText.contains(QString::fromUtf8(sUcet)));
    sVysledok = sText.contains(QStringLiteral("Karty účtov (apríl - jún 2026)")) ? QStringLiteral("apríl - jún") : sText;
    sVysledok += QLatin1Char('|') + aKarty.join(QLatin1Char(',')) + QLatin1Char('|') +
                 Zostatky311001(sText).join(QLatin1Char(';'));
    t.d.hide();
  });
  EXPECT_EQ(s, QStringLiteral("apríl - jún|1,1,1|1 270,00;1 120,00;1 120,00;1 120,00;1 120,00"));
}
