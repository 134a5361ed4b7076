#include "invoices/issued/UCT_EpohForm.h"

#include "invoices/EpohClient.h"
#include "invoices/issued/UCT_EpohZaznam.h"
#include "support/Klavesnica.h"
#include "support/QStringPrint.h"
#include "support/SampleModule.h"
#include "support/ScrollAreaCut.h"
#include "system/core/runtime/SYS_AuditLog.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"
#include "system/ui/overview/SYS_Grid.h"

#include <QApplication>
#include <QDir>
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

// A shown invoice, when saved, offers the partner's waiting payment of its symbol
// and currency while that payment is locked for the save, so that no other user
// pairs it meanwhile; the accepted payment and its paying line then name the invoice.
TEST(UCT_EpohForm, SavePairsAWaitingPaymentWhileItIsLocked) {
  TEpohClient t;
  SampleModule::InstallUctDoklad(t.s.owner);
  const int nPlatiaci = t.Zaznam(9010, QStringLiteral("U00001"));
  const int nUhrada = t.Zaznam(32, QStringLiteral("UH1"));
  const TSYS_Params params{{QStringLiteral("d"), nPlatiaci}, {QStringLiteral("u"), nUhrada},
                           {QStringLiteral("p"), t.nPartner}, {QStringLiteral("m"), t.nEUR}};
  t.s.owner.Exec(QStringLiteral("INSERT INTO ksz.smp_uct_doklad (cislo_subjektu, datum, mena, kurz, pocet_meny, stav, "
                                "partner, parznak) VALUES (:d, '2026-06-12', :m, 1, 1, 'Z', :p, '2026060001')"),
                 params);
  t.s.owner.Exec(QStringLiteral("INSERT INTO ksz.smp_uct_doklad_polozka (cislo_subjektu, riadok, suma_r, suma_r_cm, "
                                "platba) VALUES (:d, 1, 100, 100, 'I')"),
                 params);
  t.s.owner.Exec(QStringLiteral("INSERT INTO ksz.uhrady (cislo_subjektu, prv_doklad, prv_riadok, partner, parznak, suma, "
                                "suma_cm, mena, parovy, typ, datum_uhrady) VALUES (:u, :d, 1, :p, '2026060001', 100, "
                                "100, :m, 0, 'I', '2026-06-12')"),
                 params);

  TScriptedPrompter prompter;
  bool bZamknuta = false;
  prompter.fPriOtazke = [&] {
    try {
      t.s.owner.Exec(QStringLiteral("SELECT 1 FROM ksz.uhrady WHERE cislo_subjektu = :u FOR UPDATE NOWAIT"), params);
    } catch (const EKolmar&) {
      bZamknuta = true;
    }
  };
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
  const int nTrzby = t.Zaznam(18, QStringLiteral("TRZBY"));
  t.s.owner.Exec(QStringLiteral("INSERT INTO ksz.kontacia_hlavicka (cislo_subjektu) VALUES (:k)"),
                 {{QStringLiteral("k"), nTrzby}});
  t.s.owner.Exec(QStringLiteral("INSERT INTO ksz.kontacia_polozka (cislo_subjektu, riadok, suma, ucet) "
                                "SELECT :k, 1, 0, cislo_subjektu FROM ksz.subjekty WHERE zlozka = 17 AND refer = '602001'"),
                 {{QStringLiteral("k"), nTrzby}});
  ASSERT_EQ(t.Text(QStringLiteral("SELECT count(*) FROM ksz.spolocne_ucty WHERE rok = 2026 AND kont_zaokr IS NOT NULL")),
            QStringLiteral("1"));
  TUCT_EpohForm f;
  ASSERT_TRUE(TKlavesnica::Zobraz(f));
  ASSERT_TRUE(f.FReset(TEpohClient::nZlozka)) << t.s.Messages().toStdString();
  f.FillLookup(&f.Hlavicka, QStringLiteral("partner"), t.nPartner);
  TKlavesnica::Napis(f.DBNazov, QStringLiteral("Prva faktura"), TKlavesnica::TOdchod::Tab);
  TKlavesnica::Napis(f.DBD_vyhotovenia, QStringLiteral("3.6."), TKlavesnica::TOdchod::Tab);
  TKlavesnica::Napis(f.DBD_dodania, QStringLiteral("2.6."), TKlavesnica::TOdchod::Tab);
  TKlavesnica::Skratka(&f, Qt::Key_N, Qt::ControlModifier);
  ASSERT_EQ(f.Polozka.State(), TDataSetState::Insert) << t.s.Messages().toStdString();
  f.FillLookup(&f.Polozka, QStringLiteral("sadzba"), t.nKod20);
  f.FillLookup(&f.Polozka, QStringLiteral("kontacia"), nTrzby);
  TKlavesnica::Napis(f.DBText_r, QStringLiteral("Sluzba"), TKlavesnica::TOdchod::Tab);
  TKlavesnica::Napis(f.DBMnozstvo, QStringLiteral("1"), TKlavesnica::TOdchod::Tab);
  TKlavesnica::Napis(f.DBJedn_cena, QStringLiteral("100"), TKlavesnica::TOdchod::Tab);
  TKlavesnica::Skratka(&f, Qt::Key_U, Qt::AltModifier);
  ASSERT_EQ(f.Hlavicka.State(), TDataSetState::Browse) << t.s.Messages().toStdString();
  EXPECT_FALSE(t.s.Messages().contains(QStringLiteral("kontácia"))) << t.s.Messages().toStdString();
  const int n = f.nCislo_subjektu;
  ASSERT_GT(n, 0);
  EXPECT_EQ(t.Text(QStringLiteral("SELECT concat_ws('|', suma, fakt_suma, stav) FROM ksz.pohladavky_hlavicka WHERE cislo_subjektu = :d"), n),
            QStringLiteral("120.0000|120.0000|Z"));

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
  EXPECT_EQ(t.Text(QStringLiteral("SELECT stav FROM ksz.pohladavky_hlavicka WHERE cislo_subjektu = :d"), n),
            QStringLiteral("R"))
      << aLog.join(QLatin1Char('\n')).toStdString();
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
