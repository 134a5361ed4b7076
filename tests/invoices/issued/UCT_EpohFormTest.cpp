#include "invoices/issued/UCT_EpohForm.h"

#include "invoices/EpohClient.h"
#include "invoices/issued/UCT_EpohZaznam.h"
#include "reports/documents/REP_FakturaForm.h"
#include "support/Klavesnica.h"
#include "support/TripyKlaves.h"
#include "support/VyberZoZoznamu.h"
#include "support/ReportTools.h"
#include "support/SourceDir.h"
#include "support/TempHome.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/client_database/SYS_ClientDatabase.h"
#include "system/ui/report/SYS_ReportForm.h"
#include "support/QStringPrint.h"
#include "support/SampleModule.h"
#include "support/ScrollAreaCut.h"
#include "system/core/runtime/SYS_AuditLog.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"
#include "system/ui/overview/SYS_Grid.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QScrollArea>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

// "partner VS dodanie pripad vyhotovenie splatnost" as 1 (locked) or 0.
QString Zamky(TUCT_EpohForm& f) {
  QStringList a;
  for (QWidget* p : QList<QWidget*>{f.DBPartner_refer, f.DBParznak, f.DBD_dodania, f.DBD_vyhotovenia, f.DBD_evidencie,
                                    f.DBD_splatnosti})
    a << (TEpohClient::Zamknuty(p) ? QStringLiteral("1") : QStringLiteral("0"));
  return a.join(QLatin1Char(' '));
}

// The sales template "TRZBY" the bookkeeper makes for his lines: revenue 602001.
int SablonaTrzieb(TClientSession& s) {
  const int n = s.owner
                    .Value(QStringLiteral("INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, datum_vzniku, datum_zmeny, "
                                          "vytvoril, zmenil) VALUES (18, 2026, 'TRZBY', 'Tržby', localtimestamp, "
                                          "localtimestamp, 0, 0) RETURNING cislo_subjektu"))
                    .toInt();
  s.owner.Exec(QStringLiteral("INSERT INTO ksz.kontacia_hlavicka (cislo_subjektu) VALUES (:k)"), {{QStringLiteral("k"), n}});
  s.owner.Exec(QStringLiteral("INSERT INTO ksz.kontacia_polozka (cislo_subjektu, riadok, suma, ucet) "
                              "SELECT :k, 1, 0, cislo_subjektu FROM ksz.subjekty WHERE zlozka = 17 AND refer = '602001'"),
               {{QStringLiteral("k"), n}});
  return n;
}

// The invoice header typed by keys, each editor left by Tab, issued on the 3rd and
// delivered on the 2nd of month sMesiac ("6."), and its first line of 1 x sCena
// with VAT code nKod and the sales template nTrzby; then saved by Alt+U.
void NapisFakturu(TUCT_EpohForm& f, const QString& sMesiac, int nPartner, int nKod, int nTrzby, const QString& sCena) {
  f.FillLookup(&f.Hlavicka, QStringLiteral("partner"), nPartner);
  TKlavesnica::Napis(f.DBNazov, QStringLiteral("Prva faktura"), TKlavesnica::TOdchod::Tab);
  TKlavesnica::Napis(f.DBD_vyhotovenia, QStringLiteral("3.") + sMesiac, TKlavesnica::TOdchod::Tab);
  TKlavesnica::Napis(f.DBD_dodania, QStringLiteral("2.") + sMesiac, TKlavesnica::TOdchod::Tab);
  TKlavesnica::Skratka(&f, Qt::Key_N, Qt::ControlModifier);
  ASSERT_EQ(f.Polozka.State(), TDataSetState::Insert);
  f.FillLookup(&f.Polozka, QStringLiteral("sadzba"), nKod);
  f.FillLookup(&f.Polozka, QStringLiteral("kontacia"), nTrzby);
  TKlavesnica::Napis(f.DBText_r, QStringLiteral("Sluzba"), TKlavesnica::TOdchod::Tab);
  TKlavesnica::Napis(f.DBMnozstvo, QStringLiteral("1"), TKlavesnica::TOdchod::Tab);
  TKlavesnica::Napis(f.DBJedn_cena, sCena, TKlavesnica::TOdchod::Tab);
  TKlavesnica::Skratka(&f, Qt::Key_U, Qt::AltModifier);
}

// Invoice n posted by the overview's posting run: what the audit log says of it.
QString Zauctuj(int n) {
  auto p = TSYS_PrehladRegistry::Instance().Create(QStringLiteral("TUCT_EPohPrehlad"));
  p->nTriedaG = TUCT_EpohZaznam::nTrieda;
  p->nZlozkaG = TEpohClient::nZlozka;
  p->aSubjekty = {n};
  p->nPocetSub = 1;
  SYS_AuditLog->StartAudit();
  p->FUctuj(true);
  SYS_AuditLog->StopAudit();
  QStringList aLog;
  for (const TAuditRow& r : SYS_AuditLog->Rows())
    aLog << r.sTyp + QLatin1Char('|') + r.sSprava;
  return aLog.join(QLatin1Char('\n'));
}

} // namespace

// An invoice with lines, shown: its payment state, all its editors inside their
// panels, a picture of the window. A paired payment locks partner and symbol; a
// posted invoice locks them and the dates (the due date stays), refuses its lines
// and lets its header be edited after a notice.
TEST(UCT_EpohForm, ShowsTheInvoiceAndLocksWhatPaymentsAndPostingFix) {
  TEpohClient t;
  TUCT_EpohZaznam z;
  z.Vytvor();
  ASSERT_TRUE(t.Faktura(z, {{"100", true}, {"50", false}, {"19.90", true}})) << t.s.Messages().toStdString();
  const int n = z.nCislo_subjektu;

  TUCT_EpohForm f;
  ASSERT_TRUE(f.FRetrieve(n)) << t.s.Messages().toStdString();
  f.resize(1200, 900);
  f.show();
  QApplication::processEvents();
  EXPECT_EQ(f.lblStavUhrady->text(), QStringLiteral("Neuhradený"));
  EXPECT_EQ(f.Polozka.RecordCount(), 3);
  EXPECT_EQ(CutWidgets(*f.ScrollBoxR), QStringList());
  EXPECT_EQ(Zamky(f), QStringLiteral("0 0 0 0 0 0"));
  // An ordinary line's code and amount may be changed, the advance it draws not.
  EXPECT_TRUE(TSYS_BaseForm::IsCiselnikEnabled(f.DBSadzba_refer)) << f.lblUzavrete->text().toStdString();
  EXPECT_TRUE(f.DBSuma_r->isEnabled());
  EXPECT_FALSE(TSYS_BaseForm::IsCiselnikEnabled(f.DBZaloha_refer));
  EXPECT_TRUE(f.grab().save(QDir::temp().filePath(QStringLiteral("kolmarx-faktura-odberatelovi.png"))));

  // A payment of 100.00 paired with the invoice.
  t.ParovanaUhrada100(n);
  ASSERT_TRUE(f.FRetrieve(n));
  QApplication::processEvents();
  EXPECT_EQ(f.lblStavUhrady->text(), QStringLiteral("Čiastočne uhradený"));
  EXPECT_EQ(Zamky(f), QStringLiteral("1 1 0 0 0 0"));

  t.s.owner.Exec(QStringLiteral("UPDATE ksz.pohladavky_hlavicka SET stav = 'R' WHERE cislo_subjektu = :d"),
                 {{QStringLiteral("d"), n}});
  ASSERT_TRUE(f.FRetrieve(n));
  QApplication::processEvents();
  EXPECT_EQ(Zamky(f), QStringLiteral("1 1 1 1 1 0"));
  EXPECT_FALSE(f.FCanEdit(true));
  EXPECT_EQ(f.sCanEditMessage, QStringLiteral("Doklad už bol účtovaný, riadky dokladu sa nedajú opravovať ! "
                                              "Pred opravou doklad najskôr stornujte !"));
  const int nPred = int(t.s.prompter.aMessages.size());
  EXPECT_TRUE(f.FCanEdit(false));
  EXPECT_EQ(t.s.MessageTexts().mid(nPred),
            QStringList({QStringLiteral("Doklad už bol účtovaný a dá sa len čiastočne opravovať ! "
                                        "Pred celkovou opravou doklad najskôr stornujte !")}));
}

// The form's handlers fill what follows a choice: a partner with 30 days brings the
// due date 30 days after the issue date and its data; leaving the event date of a
// new invoice without a symbol gives the symbol of year, month and number; leaving
// the delivery date sets the control statement's date; quantity by unit price is
// the line's amount, rounded to cents.
TEST(UCT_EpohForm, HandlersFillTheDependentFields) {
  TEpohClient t;
  TUCT_EpohForm f;
  f.show();
  ASSERT_TRUE(f.FReset(TEpohClient::nZlozka)) << t.s.Messages().toStdString();
  const auto pole = [&f](const char* s) -> TSYS_Field& { return f.Hlavicka.FieldByName(QString::fromLatin1(s)); };
  EXPECT_EQ(pole("D_SPLATNOSTI").AsDate(), QDate(2026, 6, 29));
  EXPECT_EQ(pole("KONST_SYM_REFER").AsString().trimmed(), QStringLiteral("0308"));
  EXPECT_EQ(pole("UCET_BANKY").AsInteger(), t.nBanka);
  f.FillLookup(&f.Hlavicka, QStringLiteral("partner"), t.nPartner);
  EXPECT_EQ(pole("D_SPLATNOSTI").AsDate(), QDate(2026, 7, 15));
  EXPECT_EQ(pole("P_ICDPH").AsString(), QStringLiteral("SK2020123456"));
  pole("D_VYHOTOVENIA").SetAsDate(QDate(2026, 6, 3));
  f.DBD_vyhotoveniaExit();
  EXPECT_EQ(pole("D_EVIDENCIE").AsDate(), QDate(2026, 6, 3));
  EXPECT_EQ(pole("D_SPLATNOSTI").AsDate(), QDate(2026, 7, 3));
  EXPECT_EQ(pole("PARZNAK").AsString(), QStringLiteral("202606") + pole("REFER").AsString().mid(4, 4));
  pole("D_DODANIA").SetAsDate(QDate(2026, 6, 2));
  f.DBD_dodaniaExit();
  EXPECT_EQ(pole("DATUM_KV").AsDate(), QDate(2026, 6, 2));

  pole("NAZOV").SetAsString(QStringLiteral("Služby"));
  ASSERT_TRUE(f.FResetPolozka()) << t.s.Messages().toStdString();
  EXPECT_EQ(f.Polozka.FieldByName(QStringLiteral("TEXT_R")).AsString(), QStringLiteral("Služby"));
  f.Polozka.FieldByName(QStringLiteral("MNOZSTVO")).SetAsCurrency(Currency(3));
  f.Polozka.FieldByName(QStringLiteral("JEDN_CENA")).SetAsCurrency(Currency(QStringLiteral("0.3333")));
  f.DBMnozstvoExit();
  EXPECT_EQ(f.Polozka.FieldByName(QStringLiteral("SUMA_R")).AsCurrency(), Currency(1));
}

namespace {
// A payment of 100 waiting for its invoice: line 1 of document U00001 of the partner
// with the symbol 2026060001; its records' numbers and their parameters.
struct TCakajucaUhrada {
  int nPlatiaci = 0, nUhrada = 0;
  TSYS_Params params;
};
TCakajucaUhrada CakajucaUhrada(TEpohClient& t) {
  SampleModule::InstallUctDoklad(t.s.owner);
  TCakajucaUhrada u;
  u.nPlatiaci = t.Zaznam(9010, QStringLiteral("U00001"));
  u.nUhrada = t.Zaznam(32, QStringLiteral("UH1"));
  u.params = {{QStringLiteral("d"), u.nPlatiaci}, {QStringLiteral("u"), u.nUhrada},
              {QStringLiteral("p"), t.nPartner}, {QStringLiteral("m"), t.nEUR}};
  t.s.owner.Exec(QStringLiteral("INSERT INTO ksz.smp_uct_doklad (cislo_subjektu, datum, mena, kurz, pocet_meny, stav, "
                                "partner, parznak) VALUES (:d, '2026-06-12', :m, 1, 1, 'Z', :p, '2026060001')"),
                 u.params);
  t.s.owner.Exec(QStringLiteral("INSERT INTO ksz.smp_uct_doklad_polozka (cislo_subjektu, riadok, suma_r, suma_r_cm, "
                                "platba) VALUES (:d, 1, 100, 100, 'I')"),
                 u.params);
  t.s.owner.Exec(QStringLiteral("INSERT INTO ksz.uhrady (cislo_subjektu, prv_doklad, prv_riadok, partner, parznak, suma, "
                                "suma_cm, mena, parovy, typ, datum_uhrady) VALUES (:u, :d, 1, :p, '2026060001', 100, "
                                "100, :m, 0, 'I', '2026-06-12')"),
                 u.params);
  return u;
}

// Whether another session finds the row of statement sRiadok locked (FOR UPDATE NOWAIT).
bool Zamknuty(TEpohClient& t, const char* sRiadok, const TSYS_Params& params) {
  try {
    t.s.owner.Exec(QString::fromLatin1(sRiadok) + QStringLiteral(" FOR UPDATE NOWAIT"), params);
    return false;
  } catch (const EKolmar&) {
    return true;
  }
}
} // namespace

// A shown invoice, when saved, offers the partner's waiting payment of its symbol
// and currency while that payment is locked for the save, so that no other user
// pairs it meanwhile; the accepted payment and its paying line then name the invoice.
TEST(UCT_EpohForm, SavePairsAWaitingPaymentWhileItIsLocked) {
  TEpohClient t;
  const TCakajucaUhrada u = CakajucaUhrada(t);
  const int nPlatiaci = u.nPlatiaci, nUhrada = u.nUhrada;

  TScriptedPrompter prompter;
  bool bZamknuta = false;
  prompter.fPriOtazke = [&] { bZamknuta = Zamknuty(t, "SELECT 1 FROM ksz.uhrady WHERE cislo_subjektu = :u", u.params); };
  prompter.Expect(QStringLiteral("Doklad U00001 riadok 1 na sumu 100"), TAnswer::Yes);
  TUCT_EpohForm f;
  f.show();
  ASSERT_TRUE(f.FReset(TEpohClient::nZlozka));
  t.Hlavicka(f.Faktura());
  ASSERT_TRUE(f.FResetPolozka());
  f.Polozka.FieldByName(QStringLiteral("SUMA_R")).SetAsCurrency(Currency(250));
  ASSERT_TRUE(f.FUpdate(true)) << prompter.aMessages.size();
  EXPECT_EQ(prompter.aQuestions.size(), 1) << prompter.aQuestions.join(QLatin1Char('|')).toStdString();
  EXPECT_TRUE(bZamknuta);
  const int n = f.nCislo_subjektu;
  EXPECT_EQ(t.Text(QStringLiteral("SELECT parovy FROM ksz.uhrady WHERE cislo_subjektu = %1").arg(nUhrada)),
            QString::number(n));
  EXPECT_EQ(t.Text(QStringLiteral("SELECT parovy FROM ksz.smp_uct_doklad_polozka WHERE cislo_subjektu = %1").arg(nPlatiaci)),
            QString::number(n));
  // The pairing applies the payment to the invoice it has just saved: 250 less 100.
  EXPECT_EQ(t.Text(QStringLiteral("SELECT neuhr_suma || ' ' || neuhr_suma_cm || ' ' || suma FROM ksz.pohladavky_hlavicka "
                                  "WHERE cislo_subjektu = %1")
                       .arg(n)),
            QStringLiteral("150.0000 150.0000 250.0000"));
  // The payment paired by the save locks the partner and the symbol it was paired by.
  QApplication::processEvents();
  EXPECT_EQ(Zamky(f), QStringLiteral("1 1 0 0 0 0"));
}

namespace {
// A new invoice in form f with one line of nSuma (of VAT code nKod, when given), saved.
bool NovaFaktura(TEpohClient& t, TUCT_EpohForm& f, int nSuma, int nKod = 0) {
  if (!f.FReset(TEpohClient::nZlozka))
    return false;
  t.Hlavicka(f.Faktura());
  if (!f.FResetPolozka())
    return false;
  if (nKod > 0)
    f.FillLookup(&f.Polozka, QStringLiteral("sadzba"), nKod);
  f.Polozka.FieldByName(QStringLiteral("SUMA_R")).SetAsCurrency(Currency(nSuma));
  const bool bUlozena = f.FUpdate(true);
  EXPECT_TRUE(bUlozena) << t.s.Messages().toStdString();
  return bUlozena;
}
} // namespace

// A line saved into a stored invoice offers a payment that came meanwhile: while the
// question is asked, the payment and the year's closing row, which the save reads in
// the statement that locks the invoice, stay locked against another session (pairing
// the payment, closing the year), and the payment is paired once accepted.
TEST(UCT_EpohForm, LineSavePairsAPaymentWithItAndTheYearsClosingLocked) {
  TEpohClient t;
  TUCT_EpohForm f;
  f.show();
  ASSERT_TRUE(NovaFaktura(t, f, 250));
  const TCakajucaUhrada u = CakajucaUhrada(t);
  TScriptedPrompter prompter;
  QStringList aZamknute;
  prompter.fPriOtazke = [&] {
    if (Zamknuty(t, "SELECT 1 FROM ksz.uhrady WHERE cislo_subjektu = :u", u.params))
      aZamknute << QStringLiteral("uhrada");
    if (Zamknuty(t, "SELECT 1 FROM ksz.uzavierky WHERE rok = 2026", {}))
      aZamknute << QStringLiteral("uzavierka");
  };
  prompter.Expect(QStringLiteral("Doklad U00001 riadok 1 na sumu 100"), TAnswer::Yes);
  ASSERT_TRUE(f.FResetPolozka()) << t.s.Messages().toStdString();
  f.Polozka.FieldByName(QStringLiteral("SUMA_R")).SetAsCurrency(Currency(50));
  ASSERT_TRUE(f.FUpdate(true)) << t.s.Messages().toStdString();
  EXPECT_EQ(prompter.aQuestions.size(), 1) << prompter.aQuestions.join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(aZamknute, (QStringList{QStringLiteral("uhrada"), QStringLiteral("uzavierka")}));
  EXPECT_EQ(t.Text(QStringLiteral("SELECT parovy FROM ksz.uhrady WHERE cislo_subjektu = %1").arg(u.nUhrada)),
            QString::number(f.nCislo_subjektu));
  // The pairing applies the payment to the invoice's sum after the line: 300 less 100.
  EXPECT_EQ(t.Text(QStringLiteral("SELECT concat_ws('|', neuhr_suma::numeric(19,2), suma::numeric(19,2)) "
                                  "FROM ksz.pohladavky_hlavicka WHERE cislo_subjektu = %1")
                       .arg(f.nCislo_subjektu)),
            QStringLiteral("200.00|300.00"));
}

// The pairing state the editors show after a save is the one its commit read: none
// paired, the partner stays open, also for the next line. A payment paired by
// another session meanwhile locks the partner and symbol once the invoice is opened
// again; another invoice shown does not take the state of the one before.
TEST(UCT_EpohForm, PartnerLockFollowsThePairingOfTheInvoiceShown) {
  TEpohClient t;
  TUCT_EpohForm f;
  f.show();
  ASSERT_TRUE(NovaFaktura(t, f, 250));
  const int nPrva = f.nCislo_subjektu;
  QApplication::processEvents();
  EXPECT_EQ(Zamky(f), QStringLiteral("0 0 0 0 0 0"));
  ASSERT_TRUE(f.FResetPolozka()) << t.s.Messages().toStdString();
  QApplication::processEvents();
  EXPECT_EQ(Zamky(f), QStringLiteral("0 0 0 0 0 0"));
  f.FCancel(false);

  t.ParovanaUhrada100(nPrva);
  ASSERT_TRUE(f.FRetrieve(nPrva)) << t.s.Messages().toStdString();
  QApplication::processEvents();
  EXPECT_EQ(Zamky(f), QStringLiteral("1 1 0 0 0 0"));

  ASSERT_TRUE(NovaFaktura(t, f, 80));
  EXPECT_NE(f.nCislo_subjektu, nPrva);
  QApplication::processEvents();
  EXPECT_EQ(Zamky(f), QStringLiteral("0 0 0 0 0 0"));
}

// A payment another session pairs with the invoice while it is typed locks the
// partner and symbol from the state after the next line's save: the pairing is read
// after that save's commit, from the period read of the invoice's first VAT record
// or, without one, on its own; the next line's start keeps what was read.
TEST(UCT_EpohForm, PairingByAnotherSessionIsSeenAfterTheNextLinesSave) {
  for (const bool bDPH : {false, true}) {
    SCOPED_TRACE(bDPH ? "with a VAT code" : "without a VAT code");
    TEpohClient t;
    TUCT_EpohForm f;
    f.show();
    ASSERT_TRUE(NovaFaktura(t, f, 250, bDPH ? t.nKod20 : 0));
    QApplication::processEvents();
    EXPECT_EQ(Zamky(f), QStringLiteral("0 0 0 0 0 0"));
    t.ParovanaUhrada100(f.nCislo_subjektu);
    ASSERT_TRUE(f.FResetPolozka()) << t.s.Messages().toStdString();
    f.Polozka.FieldByName(QStringLiteral("SUMA_R")).SetAsCurrency(Currency(40));
    ASSERT_TRUE(f.FUpdate(true)) << t.s.Messages().toStdString();
    QApplication::processEvents();
    EXPECT_EQ(Zamky(f), QStringLiteral("1 1 0 0 0 0"));
    ASSERT_TRUE(f.FResetPolozka()) << t.s.Messages().toStdString();
    QApplication::processEvents();
    EXPECT_EQ(Zamky(f), QStringLiteral("1 1 0 0 0 0"));
    f.FCancel(false);
  }
}

// A VAT period closed by another session after the invoice's save locks its header
// once the invoice is opened again (in a year after the first, which has closed
// periods).
TEST(UCT_EpohForm, HeaderLocksByTheVatClosingWhenTheInvoiceIsOpenedAgain) {
  TEpohClient t(false);
  TUCT_EpohForm f;
  f.show();
  ASSERT_TRUE(NovaFaktura(t, f, 250, t.nKod20));
  ASSERT_TRUE(f.FResetPolozka()) << t.s.Messages().toStdString();
  QApplication::processEvents();
  EXPECT_EQ(Zamky(f), QStringLiteral("0 0 0 0 0 0"));
  f.FCancel(false);
  t.s.owner.Exec(QStringLiteral("UPDATE ksz.lokal_param SET danove_obdobie = '007' WHERE rok = 2026"));
  ASSERT_TRUE(f.FRetrieve(f.nCislo_subjektu)) << t.s.Messages().toStdString();
  QApplication::processEvents();
  EXPECT_EQ(Zamky(f), QStringLiteral("1 1 1 1 1 0"));
}

// A partner's undrawn advance is told at every line begun: none at first; an advance
// this session records meanwhile is told from the next line on, also at the line after
// it; once a line draws all of it, the next line tells nothing.
TEST(UCT_EpohForm, UndrawnAdvancesAreToldAtEveryLineUntilDrawn) {
  TEpohClient t;
  TUCT_EpohForm f;
  f.show();
  ASSERT_TRUE(f.FReset(TEpohClient::nZlozka));
  t.Hlavicka(f.Faktura());
  const auto povedane = [&t] { return t.s.Messages().count(QStringLiteral("Pre tohto partnera existujú nevyčerpané zálohy !")); };
  const auto riadok = [&f, &t](const char* sSuma) {
    f.Polozka.FieldByName(QStringLiteral("SUMA_R")).SetAsCurrency(Currency(QString::fromLatin1(sSuma)));
    ASSERT_TRUE(f.FUpdate(true)) << t.s.Messages().toStdString();
  };
  ASSERT_TRUE(f.FResetPolozka());
  EXPECT_EQ(povedane(), 0);
  riadok("250");
  const int nZaloha = t.Zaloha("EUR", "100", "100", "0", "0", "1");
  ASSERT_GT(nZaloha, 0) << t.s.Messages().toStdString();
  ASSERT_TRUE(f.FResetPolozka());
  EXPECT_EQ(povedane(), 1);
  riadok("50");
  ASSERT_TRUE(f.FResetPolozka());
  EXPECT_EQ(povedane(), 2);
  f.Faktura().VyberZalohu(nZaloha);
  ASSERT_TRUE(f.FUpdate(true)) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Text(QStringLiteral("SELECT suma_cerp::numeric(19,2)::text FROM ksz.zalohy WHERE cislo_subjektu = :d"), nZaloha),
            QStringLiteral("100.00"));
  ASSERT_TRUE(f.FResetPolozka());
  EXPECT_EQ(povedane(), 2);
}

// An invoice typed as a user types it, each editor left by Tab or by Enter: the
// dates bring the due date, the symbol of the issue month and the control
// statement's date; a line's quantity and unit price its amount; the save the sums.
// Both ways give the same invoice, and no question about the VAT period comes.
TEST(UCT_EpohForm, TypedWithTabOrWithEnterAlike) {
  const QString sFaktura = TKlavesnica::RovnakoTabAjEnter([](TKlavesnica::TOdchod odchod, QString& sVysledok) {
    TEpohClient t;
    TUCT_EpohForm f;
    ASSERT_TRUE(TKlavesnica::Zobraz(f));
    ASSERT_TRUE(f.FReset(TEpohClient::nZlozka)) << t.s.Messages().toStdString();
    f.FillLookup(&f.Hlavicka, QStringLiteral("partner"), t.nPartner);
    TKlavesnica::Napis(f.DBNazov, QStringLiteral("Predaj tovaru"), odchod);
    TKlavesnica::Napis(f.DBD_vyhotovenia, QStringLiteral("3.6."), odchod);
    TKlavesnica::Napis(f.DBD_dodania, QStringLiteral("2.6."), odchod);
    const auto pole = [&f](const char* s) -> TSYS_Field& { return f.Hlavicka.FieldByName(QString::fromLatin1(s)); };
    EXPECT_EQ(pole("D_EVIDENCIE").AsDate(), QDate(2026, 6, 3));
    EXPECT_EQ(pole("D_SPLATNOSTI").AsDate(), QDate(2026, 7, 3));
    EXPECT_EQ(pole("DATUM_KV").AsDate(), QDate(2026, 6, 2));
    EXPECT_EQ(pole("PARZNAK").AsString(), QStringLiteral("202606") + pole("REFER").AsString().mid(4, 4));

    TKlavesnica::Skratka(&f, Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(f.Polozka.State(), TDataSetState::Insert) << t.s.Messages().toStdString();
    f.FillLookup(&f.Polozka, QStringLiteral("sadzba"), t.nKod20);
    TKlavesnica::Napis(f.DBText_r, QStringLiteral("Tovar"), odchod);
    TKlavesnica::Napis(f.DBMnozstvo, QStringLiteral("2"), odchod);
    TKlavesnica::Napis(f.DBJedn_cena, QStringLiteral("200,5"), odchod);
    EXPECT_EQ(f.Polozka.FieldByName(QStringLiteral("SUMA_R")).AsCurrency(), Currency(QStringLiteral("401")));
    // A price typed and saved at once, the focus still in its editor.
    TKlavesnica::Skratka(&f, Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(f.Polozka.RecordCount(), 2) << t.s.Messages().toStdString();
    TKlavesnica::Napis(f.DBText_r, QStringLiteral("Sluzba"), odchod);
    TKlavesnica::Napis(f.DBMnozstvo, QStringLiteral("1"), odchod);
    TKlavesnica::Prepis(f.DBJedn_cena, QStringLiteral("100,25"));
    TKlavesnica::Skratka(&f, Qt::Key_U, Qt::AltModifier);
    ASSERT_EQ(f.Hlavicka.State(), TDataSetState::Browse) << t.s.Messages().toStdString();
    EXPECT_TRUE(t.s.prompter.aQuestions.isEmpty()) << t.s.prompter.aQuestions.join(QLatin1Char('|')).toStdString();
    sVysledok = t.Text(QStringLiteral("SELECT string_agg(suma_r::text, ' ' ORDER BY riadok) FROM "
                                      "ksz.pohladavky_polozka WHERE cislo_subjektu = :d"),
                       f.nCislo_subjektu) +
                    QLatin1Char('|') +
                    t.Text(QStringLiteral("SELECT suma || ' ' || neuhr_suma || ' ' || parznak || ' ' || datum_kv "
                                          "FROM ksz.pohladavky_hlavicka WHERE cislo_subjektu = :d"),
                           f.nCislo_subjektu);
    EXPECT_EQ(t.Invarianty(f.nCislo_subjektu), QString());
  });
  EXPECT_TRUE(sFaktura.startsWith(QStringLiteral("401.0000 100.2500|"))) << sFaktura.toStdString();
}

// A new client's first invoice: with nothing but the rounding template its database
// was created with (no template made by hand, rounding switched off), an invoice
// typed by keys is saved with its sums and posted by the overview's posting run.
TEST(UCT_EpohForm, NewClientsFirstInvoiceIsSavedAndPostedWithTheDeliveredTemplate) {
  TEpohClient t;
  t.s.owner.Exec(QStringLiteral(
      "UPDATE ksz.spolocne_ucty SET kont_zaokr = (SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 18 AND "
      "refer = 'ZAOKR') WHERE rok = 2026"));
  t.s.owner.Exec(QStringLiteral("DELETE FROM ksz.subjekty WHERE cislo_subjektu = :k"),
                 {{QStringLiteral("k"), t.nKontZaokr}});
  t.Zaokruhlovanie("000");
  // The template of the sales the line is posted by, as the bookkeeper picks it.
  const int nTrzby = SablonaTrzieb(t.s);
  ASSERT_EQ(t.Text(QStringLiteral("SELECT count(*) FROM ksz.spolocne_ucty WHERE rok = 2026 AND kont_zaokr IS NOT NULL")),
            QStringLiteral("1"));
  TUCT_EpohForm f;
  ASSERT_TRUE(TKlavesnica::Zobraz(f));
  ASSERT_TRUE(f.FReset(TEpohClient::nZlozka)) << t.s.Messages().toStdString();
  NapisFakturu(f, QStringLiteral("6."), t.nPartner, t.nKod20, nTrzby, QStringLiteral("100"));
  ASSERT_EQ(f.Hlavicka.State(), TDataSetState::Browse) << t.s.Messages().toStdString();
  EXPECT_FALSE(t.s.Messages().contains(QStringLiteral("kontácia"))) << t.s.Messages().toStdString();
  const int n = f.nCislo_subjektu;
  ASSERT_GT(n, 0);
  EXPECT_EQ(t.Text(QStringLiteral("SELECT concat_ws('|', suma, fakt_suma, stav) FROM ksz.pohladavky_hlavicka WHERE cislo_subjektu = :d"), n),
            QStringLiteral("120.0000|120.0000|Z"));

  const QString sLog = Zauctuj(n);
  EXPECT_EQ(t.Text(QStringLiteral("SELECT stav FROM ksz.pohladavky_hlavicka WHERE cislo_subjektu = :d"), n),
            QStringLiteral("R"))
      << sLog.toStdString();
  EXPECT_EQ(t.Text(QStringLiteral("SELECT sum(suma)::text FROM ksz.dennik WHERE prv_doklad = :d"), n),
            QStringLiteral("120.0000"));
}

// An issued invoice opens with the focus in a header field that takes what is
// typed; the clerk then walks by Tab to the empty line grid and types the line's
// text at once, without Ctrl+N: the keys start the first line in its text editor
// and none is lost.
TEST(UCT_EpohForm, TypingIntoTheEmptyLinesStartsTheFirstLine) {
  TEpohClient t;
  TUCT_EpohForm f;
  ASSERT_TRUE(f.FReset(TEpohClient::nZlozka)) << t.s.Messages().toStdString();
  ASSERT_TRUE(TKlavesnica::Zobraz(f));
  auto* pFokus = dynamic_cast<TSYS_DataEditor*>(QApplication::focusWidget());
  ASSERT_TRUE(pFokus) << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "");
  EXPECT_EQ(pFokus->Link().DataSet(), &f.Hlavicka);
  EXPECT_TRUE(pFokus->Link().CanModify());
  f.FillLookup(&f.Hlavicka, QStringLiteral("partner"), t.nPartner);
  TKlavesnica::Napis(f.DBNazov, QStringLiteral("Predaj tovaru"), TKlavesnica::TOdchod::Tab);
  TKlavesnica::Napis(f.DBD_vyhotovenia, QStringLiteral("3.6."), TKlavesnica::TOdchod::Tab);
  TKlavesnica::Napis(f.DBD_dodania, QStringLiteral("2.6."), TKlavesnica::TOdchod::Tab);
  ASSERT_TRUE(TKlavesnica::Tabom(&f.RDevGrid->View()));
  for (const QChar c : QStringLiteral("Tovar"))
    QTest::keyClick(f.windowHandle(), c.toLatin1());
  ASSERT_EQ(f.Polozka.State(), TDataSetState::Insert) << t.s.Messages().toStdString();
  EXPECT_EQ(QApplication::focusWidget(), f.DBText_r);
  EXPECT_EQ(f.DBText_r->text(), QStringLiteral("Tovar"));
  f.FillLookup(&f.Polozka, QStringLiteral("sadzba"), t.nKod20);
  TKlavesnica::Napis(f.DBMnozstvo, QStringLiteral("2"), TKlavesnica::TOdchod::Tab);
  TKlavesnica::Napis(f.DBJedn_cena, QStringLiteral("10"), TKlavesnica::TOdchod::Tab);
  TKlavesnica::Skratka(&f, Qt::Key_U, Qt::AltModifier);
  ASSERT_EQ(f.Hlavicka.State(), TDataSetState::Browse) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Text(QStringLiteral("SELECT string_agg(text_r || ' ' || suma_r, '|') FROM ksz.pohladavky_polozka "
                                  "WHERE cislo_subjektu = :d"),
                   f.nCislo_subjektu),
            QStringLiteral("Tovar 20.0000"));
}

// A firm the program has just created (double entry, 2026 its first year) and
// nothing more than its bookkeeper makes before his first invoice: a partner and a
// sales template. The invoice of its first month typed by keys with the delivered VAT code of the
// standard rate is saved with its sums, posted to revenue, VAT and the partner's
// receivable, and printed to a PDF that shows its number and total.
TEST(UCT_EpohForm, ProgramCreatedClientTypesPostsAndPrintsItsFirstInvoice) {
  TClientSession s{TSYS_NovaDatabaza{2026, true, true, false, false, false, QStringLiteral("Nová firma s.r.o.")}};
  // The firm's first month, the VAT period it starts in.
  SYS_Global->SetCurDate(QDate(2026, 1, 15));
  const auto text = [&s](const QString& sSql, int n) {
    return s.owner.Value(sSql, {{QStringLiteral("d"), n}}).toString();
  };
  const int nPartner = s.NovyZaznam(11, 11, {{QStringLiteral("refer"), QStringLiteral("P0001")},
                                             {QStringLiteral("nazov"), QStringLiteral("Odberatel s.r.o.")},
                                             {QStringLiteral("sknazov"), QStringLiteral("Odberatel s.r.o.")}});
  ASSERT_GT(nPartner, 0) << s.Messages().toStdString();
  const int nTrzby = SablonaTrzieb(s);
  const int nKod = s.owner.Value(QStringLiteral("SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 26 AND refer = '101'")).toInt();
  ASSERT_GT(nKod, 0);

  TUCT_EpohForm f;
  ASSERT_TRUE(TKlavesnica::Zobraz(f));
  ASSERT_TRUE(f.FReset(TEpohClient::nZlozka)) << s.Messages().toStdString();
  NapisFakturu(f, QStringLiteral("1."), nPartner, nKod, nTrzby, QStringLiteral("100"));
  ASSERT_EQ(f.Hlavicka.State(), TDataSetState::Browse) << s.Messages().toStdString();
  const int n = f.nCislo_subjektu;
  ASSERT_GT(n, 0);
  const QString sCislo = text(QStringLiteral("SELECT refer FROM ksz.subjekty WHERE cislo_subjektu = :d"), n).trimmed();
  EXPECT_EQ(sCislo, QStringLiteral("OF000001"));
  EXPECT_EQ(text(QStringLiteral("SELECT concat_ws('|', suma, fakt_suma, neuhr_suma, stav) FROM ksz.pohladavky_hlavicka "
                                "WHERE cislo_subjektu = :d"), n),
            QStringLiteral("123.0000|123.0000|123.0000|Z"));

  const QString sLog = Zauctuj(n);
  EXPECT_EQ(text(QStringLiteral("SELECT stav FROM ksz.pohladavky_hlavicka WHERE cislo_subjektu = :d"), n), QStringLiteral("R"))
      << sLog.toStdString();
  EXPECT_EQ(text(QStringLiteral("SELECT string_agg(coalesce(md.refer, '-') || '/' || coalesce(dal.refer, '-') || ' ' || d.suma, '|' "
                                "ORDER BY d.suma DESC, md.refer, dal.refer) FROM ksz.dennik d LEFT JOIN ksz.subjekty md ON "
                                "md.cislo_subjektu = d.md_ucet LEFT JOIN ksz.subjekty dal ON dal.cislo_subjektu = d.dal_ucet "
                                "WHERE d.prv_doklad = :d"), n),
            QStringLiteral("311001/602001 100.0000|311001/343200 23.0000"))
      << sLog.toStdString();

  TTempHome home;
  SablonyZostav(home, QStringLiteral("frx_faktura*.xml"));
  TREP_FakturaForm r;
  r.FormCreate();
  r.nSubjektAkt = n;
  ASSERT_TRUE(r.FInit(TREP_FakturaForm::nTriedaFaktur, TEpohClient::nZlozka)) << s.Messages().toStdString();
  TSYS_ReportForm host;
  const QString sPdf = home.File(QStringLiteral("faktura.pdf"));
  TlacDoPdf(r, host, s.prompter, sPdf);
  const QString sText = PdfText(sPdf);
  EXPECT_TRUE(sText.contains(sCislo)) << sCislo.toStdString() << "\n" << sText.toStdString();
  EXPECT_TRUE(sText.contains(QStringLiteral("123,00"))) << sText.toStdString();
}

// Lines typed into a new invoice by keys as a bookkeeper types them, the partner's
// code typed into the header and the VAT code's into each line. The first line reads
// the code lists; the later lines find the code in what the session kept; a later
// line's keys and save cost the trips counted here, and a trip more fails with the
// statements by trip. The first and the fourth line pick the VAT code from its list
// instead: the session's first pick reads what its window needs once, a later pick
// costs the list's own trip and no other, and the code picked, typed at the next
// line, is searched once. The lines are saved as typed, with their VAT.
TEST(UCT_EpohForm, TypedLinesFindTheirCodesInTheSessionAndCostTheTripsCounted) {
  TEpohClient t;
  TUCT_EpohForm f;
  ASSERT_TRUE(f.FReset(TEpohClient::nZlozka)) << t.s.Messages().toStdString();
  f.resize(1200, 760);
  ASSERT_TRUE(TKlavesnica::Zobraz(f));
  TKlavesnica::Napis(f.DBNazov, QStringLiteral("Predaj tovaru"), TKlavesnica::TOdchod::Tab);
  TKlavesnica::Napis(f.DBPartner_refer, QStringLiteral("P0001"), TKlavesnica::TOdchod::Tab);
  TKlavesnica::Napis(f.DBD_vyhotovenia, QStringLiteral("3.6."), TKlavesnica::TOdchod::Tab);
  TKlavesnica::Napis(f.DBD_dodania, QStringLiteral("2.6."), TKlavesnica::TOdchod::Tab);
  const auto aCena = TTripyRiadku::Riadky(t.s.module.SQLConnect, f, 5, [&](int i) {
    if (i == 0 || i == 3)
      EXPECT_EQ(VyberZoZoznamu(f.DBSadzba_refer, QStringLiteral("920")), QString()) << "line " << i + 1;
    else
      TKlavesnica::Napis(f.DBSadzba_refer, QStringLiteral("920"), TKlavesnica::TOdchod::Tab);
    TKlavesnica::Napis(f.DBText_r, QStringLiteral("Tovar"), TKlavesnica::TOdchod::Tab);
    TKlavesnica::Napis(f.DBMnozstvo, QStringLiteral("1"), TKlavesnica::TOdchod::Tab);
    TKlavesnica::Napis(f.DBJedn_cena, QString::number(10 * (i + 1)), TKlavesnica::TOdchod::Tab);
  });
  ASSERT_EQ(f.Hlavicka.State(), TDataSetState::Browse) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Text(QStringLiteral("SELECT string_agg(concat_ws('|', p.riadok, p.text_r, k.refer, p.suma_r::numeric(19,2)), "
                                  "';' ORDER BY p.riadok) FROM ksz.pohladavky_polozka p "
                                  "JOIN ksz.subjekty k ON k.cislo_subjektu = p.sadzba WHERE p.cislo_subjektu = :d"),
                   f.nCislo_subjektu),
            QStringLiteral("1|Tovar|920|10.00;2|Tovar|920|20.00;3|Tovar|920|30.00;4|Tovar|920|40.00;5|Tovar|920|50.00"));
  EXPECT_EQ(t.Text(QStringLiteral("SELECT concat_ws('|', s.refer, h.suma::numeric(19,2)) FROM ksz.pohladavky_hlavicka h "
                                  "JOIN ksz.subjekty s ON s.cislo_subjektu = h.partner WHERE h.cislo_subjektu = :d"),
                   f.nCislo_subjektu),
            QStringLiteral("P0001|180.00"));
  TTripyRiadku::OcakavajZaRiadok(aCena, {{1, 3}, {0, 3}, {1, 3}, {0, 3}});

  // A main-currency residue parked on a line before, while the invoice is still
  // unpaid, comes back into its unpaid sum at the next line's save of the invoice
  // opened again, and the lines keep none.
  t.s.owner.Exec(QStringLiteral("UPDATE ksz.pohladavky_polozka SET zal_rozdiel = 0.03 WHERE cislo_subjektu = :d AND riadok = 2"),
                 {{QStringLiteral("d"), f.nCislo_subjektu}});
  ASSERT_TRUE(f.FRetrieve(f.nCislo_subjektu)) << t.s.Messages().toStdString();
  TKlavesnica::Skratka(&f, Qt::Key_N, Qt::ControlModifier);
  TKlavesnica::Napis(f.DBSadzba_refer, QStringLiteral("920"), TKlavesnica::TOdchod::Tab);
  TKlavesnica::Napis(f.DBText_r, QStringLiteral("Tovar"), TKlavesnica::TOdchod::Tab);
  TKlavesnica::Napis(f.DBMnozstvo, QStringLiteral("1"), TKlavesnica::TOdchod::Tab);
  TKlavesnica::Napis(f.DBJedn_cena, QStringLiteral("40"), TKlavesnica::TOdchod::Tab);
  TKlavesnica::Skratka(&f, Qt::Key_U, Qt::AltModifier);
  ASSERT_EQ(f.Hlavicka.State(), TDataSetState::Browse) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Text(QStringLiteral("SELECT concat_ws('|', h.fakt_suma::numeric(19,2), h.neuhr_suma::numeric(19,2), "
                                  "(SELECT count(*) FROM ksz.pohladavky_polozka p WHERE p.cislo_subjektu = h.cislo_subjektu "
                                  "AND coalesce(p.zal_rozdiel, 0) <> 0)) FROM ksz.pohladavky_hlavicka h "
                                  "WHERE h.cislo_subjektu = :d"),
                   f.nCislo_subjektu),
            QStringLiteral("228.00|228.03|0"));
}
