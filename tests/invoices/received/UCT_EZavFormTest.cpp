#include "invoices/received/UCT_EZavForm.h"

#include "invoices/EZavClient.h"
#include "invoices/received/UCT_EZavZaznam.h"
#include "ZamkyEditorov.h"
#include "support/VyberZoZoznamu.h"
#include "support/Klavesnica.h"
#include "support/TripyKlaves.h"
#include "support/QStringPrint.h"
#include "support/SampleModule.h"
#include "support/ScrollAreaCut.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/ui/editors/SYS_DBEditors.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace {

// "partner VS opravny dodanie vyhotovenie evidencia splatnost" as 1 (locked) or 0.
QString ZamkyHlavicky(TUCT_EZavForm& f) {
  return Zamky({f.DBPartner_refer, f.DBParznak, f.DBOpravny, f.DBD_dodania, f.DBD_vyhotovenia, f.DBD_evidencie,
                f.DBD_splatnosti});
}

// "DPH ods. množstvo cena suma kontácia záloha" of the line, as 1 (locked) or 0.
QString ZamkyRiadku(TUCT_EZavForm& f) {
  return Zamky({f.DBSadzba_refer, f.DBOdsek, f.DBMnozstvo, f.DBJedn_cena, f.DBSuma_r, f.DBKontacia_refer,
                f.DBZaloha_refer});
}

} // namespace

// A received invoice with a few lines, one of them drawing an advance, shown: its
// payment state, all its editors inside their panels, a picture of the window. A
// saved drawing line keeps its amounts and codes locked, an ordinary one not. A
// paired payment locks partner and symbol; a posted invoice locks them, the
// corrective flag and the dates (the due date stays), refuses its lines and lets its
// header be edited after a notice.
TEST(UCT_EZavForm, ShowsTheInvoiceAndLocksWhatDrawingPaymentsAndPostingFix) {
  TEZavClient t;
  const int nZaloha = t.Zaloha("300", "0", t.nKod20);
  ASSERT_GT(nZaloha, 0) << t.s.Messages().toStdString();
  TUCT_EZavZaznam z;
  z.Vytvor();
  ASSERT_TRUE(t.Faktura(z, {{"100", true, "1"}, {"50", false}, {"19.90", true, "3"}, {nullptr, false, "", nZaloha}}))
      << t.s.Messages().toStdString();
  const int n = z.nCislo_subjektu;

  TUCT_EZavForm f;
  ASSERT_TRUE(f.FRetrieve(n)) << t.s.Messages().toStdString();
  f.resize(1280, 1000);
  f.show();
  QApplication::processEvents();
  EXPECT_EQ(f.lblStavUhrady->text(), QStringLiteral("Neuhradený"));
  EXPECT_EQ(f.Polozka.RecordCount(), 4);
  EXPECT_EQ(CutWidgets(*f.ScrollBoxR), QStringList());
  EXPECT_EQ(ZamkyHlavicky(f), QStringLiteral("0 0 0 0 0 0 0"));
  EXPECT_TRUE(f.grab().save(QDir::temp().filePath(QStringLiteral("kolmarx-faktura-od-dodavatela.png"))));

  ASSERT_TRUE(f.Polozka.Locate(QStringLiteral("RIADOK"), 1));
  ASSERT_TRUE(f.FRezimPolozka(QStringLiteral("E")));
  EXPECT_EQ(ZamkyRiadku(f), QStringLiteral("0 0 0 0 0 0 1"));
  ASSERT_TRUE(f.Polozka.Locate(QStringLiteral("RIADOK"), 4));
  ASSERT_TRUE(f.FRezimPolozka(QStringLiteral("E")));
  EXPECT_EQ(ZamkyRiadku(f), QStringLiteral("1 1 1 1 1 1 1"));

  // A payment of 100.00 paired with the invoice.
  const int nUhrada = t.Zaznam(32, QStringLiteral("U1"));
  t.s.owner.Exec(QStringLiteral("INSERT INTO ksz.uhrady (cislo_subjektu, prv_doklad, prv_riadok, partner, parznak, suma, "
                                "suma_cm, mena, parovy, typ) VALUES (:u, :u, 1, :p, 'FA26/0015', 100, 100, :m, :d, 'U')"),
                 {{QStringLiteral("u"), nUhrada}, {QStringLiteral("p"), t.nPartner}, {QStringLiteral("m"), t.nEUR},
                  {QStringLiteral("d"), n}});
  t.s.owner.Exec(QStringLiteral("UPDATE ksz.zavazky_hlavicka SET neuhr_suma = neuhr_suma - 100, "
                                "neuhr_suma_cm = neuhr_suma_cm - 100 WHERE cislo_subjektu = :d"),
                 {{QStringLiteral("d"), n}});
  ASSERT_TRUE(f.FRetrieve(n));
  QApplication::processEvents();
  EXPECT_EQ(f.lblStavUhrady->text(), QStringLiteral("Čiastočne uhradený"));
  EXPECT_EQ(ZamkyHlavicky(f), QStringLiteral("1 1 0 0 0 0 0"));

  t.s.owner.Exec(QStringLiteral("UPDATE ksz.zavazky_hlavicka SET stav = 'R' WHERE cislo_subjektu = :d"),
                 {{QStringLiteral("d"), n}});
  ASSERT_TRUE(f.FRetrieve(n));
  QApplication::processEvents();
  EXPECT_EQ(ZamkyHlavicky(f), QStringLiteral("1 1 1 1 1 1 0"));
  EXPECT_FALSE(f.FCanEdit(true));
  EXPECT_EQ(f.sCanEditMessage, QStringLiteral("Doklad už bol účtovaný, riadky dokladu sa nedajú opravovať ! "
                                              "Pred opravou doklad najskôr stornujte !"));
  const int nPred = int(t.s.prompter.aMessages.size());
  EXPECT_TRUE(f.FCanEdit(false));
  EXPECT_EQ(t.s.MessageTexts().mid(nPred),
            QStringList({QStringLiteral("Doklad už bol účtovaný a dá sa len čiastočne opravovať ! "
                                        "Pred celkovou opravou doklad najskôr stornujte !")}));
}

// The form's handlers fill what follows: leaving the issue date of a new invoice
// moves the receipt date to it and the due date two weeks on; leaving the delivery
// date sets the control statement's date; choosing a VAT code proposes the full
// deduction, the deduction menu writes its digit; quantity by unit price is the
// line's amount, rounded to cents, also when it makes 0.00; a line of section "B1"
// under another header section is warned of.
TEST(UCT_EZavForm, HandlersFillTheDependentFields) {
  TEZavClient t;
  TUCT_EZavForm f;
  f.show();
  ASSERT_TRUE(f.FReset(TEZavClient::nZlozka)) << t.s.Messages().toStdString();
  const auto pole = [&f](const char* s) -> TSYS_Field& { return f.Hlavicka.FieldByName(QString::fromLatin1(s)); };
  const auto riadok = [&f](const char* s) -> TSYS_Field& { return f.Polozka.FieldByName(QString::fromLatin1(s)); };
  EXPECT_EQ(pole("D_SPLATNOSTI").AsDate(), QDate(2026, 6, 29));
  EXPECT_EQ(f.lblStavUhrady->text(), QStringLiteral("Neuhradený"));
  f.FillLookup(&f.Hlavicka, QStringLiteral("partner"), t.nPartner);
  EXPECT_EQ(pole("P_ICDPH").AsString(), QStringLiteral("SK2020123456"));
  EXPECT_EQ(pole("P_IBAN").AsString(), TEZavClient::sIBAN);
  pole("D_VYHOTOVENIA").SetAsDate(QDate(2026, 6, 3));
  f.DBD_vyhotoveniaExit();
  EXPECT_EQ(pole("D_EVIDENCIE").AsDate(), QDate(2026, 6, 3));
  EXPECT_EQ(pole("D_SPLATNOSTI").AsDate(), QDate(2026, 6, 17));
  pole("D_DODANIA").SetAsDate(QDate(2026, 6, 2));
  f.DBD_dodaniaExit();
  EXPECT_EQ(pole("DATUM_KV").AsDate(), QDate(2026, 6, 2));

  pole("NAZOV").SetAsString(QStringLiteral("Služby"));
  ASSERT_TRUE(f.FResetPolozka()) << t.s.Messages().toStdString();
  EXPECT_EQ(riadok("TEXT_R").AsString(), QStringLiteral("Služby"));
  EXPECT_EQ(riadok("KOD_KV").AsString(), QStringLiteral("B2"));
  f.FillLookup(&f.Polozka, QStringLiteral("sadzba"), t.nKod20);
  EXPECT_EQ(riadok("ODSEK").AsString(), QStringLiteral("1"));
  QAction* pOds3 = f.PopupOds->findChild<QAction*>(QStringLiteral("mniOds3"));
  ASSERT_TRUE(pOds3);
  EXPECT_EQ(pOds3->text(), QStringLiteral("&(3) - s povinnosťou použiť koeficient podľa §49 ods. 4"));
  pOds3->trigger();
  EXPECT_EQ(riadok("ODSEK").AsString(), QStringLiteral("3"));

  riadok("MNOZSTVO").SetAsCurrency(Currency(3));
  riadok("JEDN_CENA").SetAsCurrency(Currency(QStringLiteral("0.3333")));
  f.DBMnozstvoExit();
  EXPECT_EQ(riadok("SUMA_R").AsCurrency(), Currency(1));
  riadok("MNOZSTVO").SetAsCurrency(Currency());
  f.DBMnozstvoExit();
  EXPECT_TRUE(riadok("SUMA_R").AsCurrency() == Currency() && !riadok("SUMA_R").IsNull());

  const int nPred = int(t.s.prompter.aMessages.size());
  riadok("KOD_KV").SetAsString(QStringLiteral("B1"));
  f.DBKod_kvPropertiesChange();
  EXPECT_EQ(t.s.MessageTexts().mid(nPred),
            QStringList({QStringLiteral("Hlavička faktúry obsahuje iný kód KV ako \"B1\", pre správny nápočet KV DPH "
                                        "nastavte kód \"B1\" aj na hlavičke faktúry !")}));
}

// The VAT codes a line may take: input codes valid on the delivery date, the
// delivered ones and the firm's own; output codes and codes not yet valid are not
// offered.
TEST(UCT_EZavForm, VatCodesOfferedToALine) {
  TEZavClient t;
  const auto kod = [&t](const char* sRefer, const char* sStrana, const char* sOd) {
    const int n = t.Zaznam(26, QString::fromLatin1(sRefer));
    t.s.owner.Exec(QStringLiteral("INSERT INTO ksz.kody_dph_hlavicka (cislo_subjektu, strana) VALUES (:c, :s)"),
                   {{QStringLiteral("c"), n}, {QStringLiteral("s"), QString::fromLatin1(sStrana)}});
    t.s.owner.Exec(QStringLiteral("INSERT INTO ksz.kody_dph_polozka (cislo_subjektu, riadok, platnost_od, sadzba) "
                                  "VALUES (:c, 1, :od, 20)"),
                   {{QStringLiteral("c"), n}, {QStringLiteral("od"), QDate::fromString(QString::fromLatin1(sOd), Qt::ISODate)}});
  };
  kod("921", "VYS", "2025-01-01");
  kod("922", "VST", "2026-07-01");
  TUCT_EZavForm f;
  ASSERT_TRUE(f.FReset(TEZavClient::nZlozka));
  const auto ponuka = [&f] {
    return SYS_ConnectionForm->SQLConnect
        .Exec(QStringLiteral("SELECT string_agg(rtrim(subjekty.refer), ' ' ORDER BY subjekty.refer) FROM ksz.subjekty "
                             "subjekty WHERE subjekty.zlozka = 26 AND rtrim(subjekty.refer) IN ('001', '009', '015', "
                             "'101', '116', '920', '921', '922')") +
                  TUCT_EZavZaznam::FilterKodovDPH(),
              f.Faktura().ParametreKodovDPH())
        .AsString(0, 0);
  };
  EXPECT_EQ(ponuka(), QStringLiteral("001 009 015 920"));
  f.Hlavicka.FieldByName(QStringLiteral("D_DODANIA")).SetAsDate(QDate(2026, 7, 2));
  EXPECT_EQ(ponuka(), QStringLiteral("001 009 015 920 922"));
}

// A copy of an invoice takes its ordinary lines, not a drawing nor the rounding
// line (its text exactly "Zaokrúhlenie").
TEST(UCT_EZavForm, CopyLeavesOutDrawingAndRounding) {
  TEZavClient t;
  TUCT_EZavForm f;
  ASSERT_TRUE(f.FReset(TEZavClient::nZlozka));
  const struct {
    const char* sText;
    int nZaloha;
    bool bKopia;
  } aCases[] = {{"Materiál", 0, true}, {"Záloha (VS:ZAL7)", 5, false}, {"Zaokrúhlenie", 0, false},
                {"Zaokrúhlenie ", 0, true}};
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.sText);
    ASSERT_TRUE(f.FResetPolozka()) << t.s.Messages().toStdString();
    f.Polozka.FieldByName(QStringLiteral("TEXT_R")).SetAsString(QString::fromUtf8(c.sText));
    f.Polozka.FieldByName(QStringLiteral("ZALOHA")).SetAsInteger(c.nZaloha);
    EXPECT_EQ(f.FAcceptPolozka(f.Polozka), c.bKopia);
    f.Polozka.Cancel();
  }
}

// A shown invoice, when saved, warns of a line of section "B2" without a VAT code
// (the save goes on) and offers the waiting payment to the supplier of its symbol
// and currency; the accepted payment and its paying line then name the invoice,
// whose unpaid sum falls by it.
TEST(UCT_EZavForm, ShownSaveWarnsAndPairsAWaitingPayment) {
  TEZavClient t;
  SampleModule::InstallUctDoklad(t.s.owner);
  const int nPlatiaci = t.Zaznam(9010, QStringLiteral("U00001"));
  const int nUhrada = t.Zaznam(32, QStringLiteral("UH1"));
  const TSYS_Params params{{QStringLiteral("d"), nPlatiaci}, {QStringLiteral("u"), nUhrada},
                           {QStringLiteral("p"), t.nPartner}, {QStringLiteral("m"), t.nEUR}};
  t.s.owner.Exec(QStringLiteral("INSERT INTO ksz.smp_uct_doklad (cislo_subjektu, datum, mena, kurz, pocet_meny, stav, "
                                "partner, parznak) VALUES (:d, '2026-06-12', :m, 1, 1, 'Z', :p, 'FA26/0015')"),
                 params);
  t.s.owner.Exec(QStringLiteral("INSERT INTO ksz.smp_uct_doklad_polozka (cislo_subjektu, riadok, suma_r, suma_r_cm, "
                                "platba) VALUES (:d, 1, 100, 100, 'U')"),
                 params);
  t.s.owner.Exec(QStringLiteral("INSERT INTO ksz.uhrady (cislo_subjektu, prv_doklad, prv_riadok, partner, parznak, suma, "
                                "suma_cm, mena, parovy, typ, datum_uhrady) VALUES (:u, :d, 1, :p, 'FA26/0015', 100, "
                                "100, :m, 0, 'U', '2026-06-12')"),
                 params);

  t.s.prompter.Expect(QStringLiteral("Doklad U00001 riadok 1 na sumu 100"), TAnswer::Yes);
  TUCT_EZavForm f;
  f.show();
  ASSERT_TRUE(f.FReset(TEZavClient::nZlozka));
  t.Hlavicka(f.Faktura());
  ASSERT_TRUE(f.FResetPolozka());
  f.Polozka.FieldByName(QStringLiteral("TEXT_R")).SetAsString(QStringLiteral("Preprava"));
  f.Polozka.FieldByName(QStringLiteral("SUMA_R")).SetAsCurrency(Currency(250));
  const int nPred = int(t.s.prompter.aMessages.size());
  ASSERT_TRUE(f.FUpdate(true)) << t.s.Messages().toStdString();
  EXPECT_TRUE(t.s.MessageTexts().mid(nPred).contains(
      QStringLiteral("Položka faktúry neobsahuje kód DPH, ale má nastavený kód \"B2\" pre KV DPH !")))
      << t.s.Messages().toStdString();
  EXPECT_EQ(t.s.prompter.aQuestions.size(), 1) << t.s.prompter.aQuestions.join(QLatin1Char('|')).toStdString();
  const int n = f.nCislo_subjektu;
  EXPECT_EQ(t.Text(QStringLiteral("SELECT parovy FROM ksz.uhrady WHERE cislo_subjektu = %1").arg(nUhrada)),
            QString::number(n));
  EXPECT_EQ(t.Text(QStringLiteral("SELECT parovy FROM ksz.smp_uct_doklad_polozka WHERE cislo_subjektu = %1").arg(nPlatiaci)),
            QString::number(n));
  EXPECT_EQ(t.Text(QStringLiteral("SELECT neuhr_suma || ' ' || neuhr_suma_cm || ' ' || suma FROM ksz.zavazky_hlavicka "
                                  "WHERE cislo_subjektu = %1")
                       .arg(n)),
            QStringLiteral("150.0000 150.0000 250.0000"));
  EXPECT_EQ(t.Invarianty(n, Currency(100)), QString());
}

// The received invoice with the control statement's data on fits a screen of 1366
// by 768: what its pages and line editors need beyond that scrolls, and every
// header editor can be scrolled into view.
TEST(UCT_EZavForm, FitsASmallScreenWithTheControlStatementData) {
  TEZavClient t;
  TUCT_EZavForm f;
  ASSERT_TRUE(f.FReset(TEZavClient::nZlozka)) << t.s.Messages().toStdString();
  f.show();
  QApplication::processEvents();
  ASSERT_TRUE(f.DBKod_kv->isVisible());
  EXPECT_LE(f.minimumSizeHint().width(), 1366);
  EXPECT_LE(f.minimumSizeHint().height(), 768);
  f.resize(1366, 700);
  QApplication::processEvents();
  auto* pStrana = f.findChild<QScrollArea*>(QStringLiteral("tsMainScroll"));
  ASSERT_TRUE(pStrana);
  // The page keeps the room its rows need; the scroll bars reach the rest.
  EXPECT_GE(f.tsMain->width(), f.tsMain->minimumSizeHint().width());
  EXPECT_GE(f.tsMain->height(), f.tsMain->minimumSizeHint().height());
  EXPECT_EQ(pStrana->verticalScrollBar()->maximum(), std::max(0, f.tsMain->height() - pStrana->viewport()->height()));
}

// A received invoice of the open VAT period (April) typed as a user types it, each
// editor left by Tab or by Enter: the issue date brings the receipt and due dates, the delivery date the control
// statement's date, quantity by unit price the line's amount, the save the sums.
// Both ways give the same invoice.
TEST(UCT_EZavForm, TypedWithTabOrWithEnterAlike) {
  const QString sFaktura = TKlavesnica::RovnakoTabAjEnter([](TKlavesnica::TOdchod odchod, QString& sVysledok) {
    TEZavClient t;
    TUCT_EZavForm f;
    ASSERT_TRUE(TKlavesnica::Zobraz(f));
    ASSERT_TRUE(f.FReset(TEZavClient::nZlozka)) << t.s.Messages().toStdString();
    f.FillLookup(&f.Hlavicka, QStringLiteral("partner"), t.nPartner);
    TKlavesnica::Napis(f.DBNazov, QStringLiteral("Sluzby"), odchod);
    TKlavesnica::Napis(f.DBParznak, QStringLiteral("7001"), odchod);
    TKlavesnica::Napis(f.DBD_vyhotovenia, QStringLiteral("3.4."), odchod);
    TKlavesnica::Napis(f.DBD_dodania, QStringLiteral("2.4."), odchod);
    const auto pole = [&f](const char* s) -> TSYS_Field& { return f.Hlavicka.FieldByName(QString::fromLatin1(s)); };
    EXPECT_EQ(pole("D_EVIDENCIE").AsDate(), QDate(2026, 4, 3));
    EXPECT_EQ(pole("D_SPLATNOSTI").AsDate(), QDate(2026, 4, 17));
    EXPECT_EQ(pole("DATUM_KV").AsDate(), QDate(2026, 4, 2));

    TKlavesnica::Skratka(&f, Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(f.Polozka.State(), TDataSetState::Insert) << t.s.Messages().toStdString();
    f.FillLookup(&f.Polozka, QStringLiteral("sadzba"), t.nKod20);
    TKlavesnica::Napis(f.DBMnozstvo, QStringLiteral("3"), odchod);
    TKlavesnica::Napis(f.DBJedn_cena, QStringLiteral("0,3333"), odchod);
    EXPECT_EQ(f.Polozka.FieldByName(QStringLiteral("SUMA_R")).AsCurrency(), Currency(1));
    TKlavesnica::Skratka(&f, Qt::Key_U, Qt::AltModifier);
    ASSERT_EQ(f.Hlavicka.State(), TDataSetState::Browse) << t.s.Messages().toStdString();
    sVysledok = t.Text(QStringLiteral("SELECT string_agg(suma_r::text, ' ') FROM ksz.zavazky_polozka "
                                      "WHERE cislo_subjektu = :d"),
                       f.nCislo_subjektu) +
                    QLatin1Char('|') +
                    t.Text(QStringLiteral("SELECT suma || ' ' || parznak || ' ' || datum_kv || ' ' || d_splatnosti "
                                          "FROM ksz.zavazky_hlavicka WHERE cislo_subjektu = :d"),
                           f.nCislo_subjektu);
  });
  EXPECT_TRUE(sFaktura.startsWith(QStringLiteral("1.0000|"))) << sFaktura.toStdString();
  EXPECT_TRUE(sFaktura.endsWith(QStringLiteral(" 7001 2026-04-02 2026-04-17"))) << sFaktura.toStdString();
}

// Three lines typed into a new received invoice by keys as a bookkeeper types them,
// the supplier's code typed into the header and into each line the VAT code's with its
// deduction and the posting template's, which brings its account. The first line
// reads the code lists; the later lines find the codes and the template's account in
// what the session kept (no trip for their keys), and a later line's save costs the
// trips counted here: a trip more fails with the statements by trip. The third line
// picks the VAT code from its list instead (Ctrl+Enter, the arrows, Enter): the
// session's first pick costs its own trip and the list's, the window's class, menus,
// layout and place having been read as the form opened, and writes nothing. The lines are saved as typed. Another session then moves the template to another account: the
// next invoice's line takes the new one.
TEST(UCT_EZavForm, TypedLinesFindTheirCodesInTheSessionAndCostTheTripsCounted) {
  TEZavClient t;
  const int nSablona = t.Zaznam(18, QStringLiteral("K518"));
  t.s.owner.Exec(QStringLiteral("INSERT INTO ksz.kontacia_hlavicka (cislo_subjektu) VALUES (:k)"),
                 {{QStringLiteral("k"), nSablona}});
  t.s.owner.Exec(QStringLiteral("INSERT INTO ksz.kontacia_polozka (cislo_subjektu, riadok, suma, ucet) VALUES (:k, 1, 0, :u)"),
                 {{QStringLiteral("k"), nSablona}, {QStringLiteral("u"), t.s.Ucet(QStringLiteral("518001"), 2025)}});
  const int nUcetNovy = t.s.Ucet(QStringLiteral("501001"), 2025);
  TUCT_EZavForm f;
  f.resize(1200, 760);
  const auto fFaktura = [&] {
    ASSERT_TRUE(f.FReset(TEZavClient::nZlozka)) << t.s.Messages().toStdString();
    ASSERT_TRUE(TKlavesnica::Zobraz(f));
    TKlavesnica::Napis(f.DBNazov, QStringLiteral("Nakup materialu"), TKlavesnica::TOdchod::Tab);
    TKlavesnica::Napis(f.DBPartner_refer, QStringLiteral("P0001"), TKlavesnica::TOdchod::Tab);
    TKlavesnica::Napis(f.DBParznak, QStringLiteral("7001"), TKlavesnica::TOdchod::Tab);
    TKlavesnica::Napis(f.DBD_vyhotovenia, QStringLiteral("3.4."), TKlavesnica::TOdchod::Tab);
    TKlavesnica::Napis(f.DBD_dodania, QStringLiteral("2.4."), TKlavesnica::TOdchod::Tab);
  };
  const auto fRiadok = [&](int i) {
    TKlavesnica::Napis(f.DBText_r, QStringLiteral("Material"), TKlavesnica::TOdchod::Tab);
    if (i == 2)
      EXPECT_EQ(VyberZoZoznamu(f.DBSadzba_refer, QStringLiteral("920")), QString()) << "line " << i + 1;
    else
      TKlavesnica::Napis(f.DBSadzba_refer, QStringLiteral("920"), TKlavesnica::TOdchod::Tab);
    TKlavesnica::Napis(f.DBOdsek, QStringLiteral("1"), TKlavesnica::TOdchod::Tab);
    TKlavesnica::Napis(f.DBSuma_r, QString::number(10 * (i + 1)), TKlavesnica::TOdchod::Tab);
    TKlavesnica::Napis(f.DBKontacia_refer, QStringLiteral("K518"), TKlavesnica::TOdchod::Tab);
  };
  const QString sRiadky = QStringLiteral(
      "SELECT string_agg(concat_ws('|', p.riadok, p.text_r, k.refer, p.odsek, p.suma_r::numeric(19,2), s.refer, u.refer), "
      "';' ORDER BY p.riadok) FROM ksz.zavazky_polozka p JOIN ksz.subjekty k ON k.cislo_subjektu = p.sadzba "
      "JOIN ksz.subjekty s ON s.cislo_subjektu = p.kontacia JOIN ksz.subjekty u ON u.cislo_subjektu = p.ucet "
      "WHERE p.cislo_subjektu = :d");
  fFaktura();
  const auto aCena = TTripyRiadku::Riadky(t.s.module.SQLConnect, f, 3, fRiadok);
  ASSERT_EQ(f.Hlavicka.State(), TDataSetState::Browse) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Text(sRiadky, f.nCislo_subjektu),
            QStringLiteral("1|Material|920|1|10.00|K518|518001;2|Material|920|1|20.00|K518|518001;"
                           "3|Material|920|1|30.00|K518|518001"));
  EXPECT_EQ(t.Text(QStringLiteral("SELECT concat_ws('|', s.refer, h.suma::numeric(19,2)) FROM ksz.zavazky_hlavicka h "
                                  "JOIN ksz.subjekty s ON s.cislo_subjektu = h.partner WHERE h.cislo_subjektu = :d"),
                   f.nCislo_subjektu),
            QStringLiteral("P0001|72.00"));
  TTripyRiadku::OcakavajZaRiadok(aCena, {{0, 3}, {2, 3}});

  t.s.owner.Exec(QStringLiteral("UPDATE ksz.kontacia_polozka SET ucet = :u WHERE cislo_subjektu = :k"),
                 {{QStringLiteral("k"), nSablona}, {QStringLiteral("u"), nUcetNovy}});
  fFaktura();
  TTripyRiadku::Riadky(t.s.module.SQLConnect, f, 1, fRiadok);
  ASSERT_EQ(f.Hlavicka.State(), TDataSetState::Browse) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Text(sRiadky, f.nCislo_subjektu), QStringLiteral("1|Material|920|1|10.00|K518|501001"));
}
