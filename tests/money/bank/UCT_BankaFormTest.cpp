#include "accounting/documents/UCT_Kurz1Form.h"
#include "invoices/issued/UCT_EpohZaznam.h"
#include "money/BankaClient.h"
#include "money/bank/UCT_BankaForm.h"
#include "money/bank/UCT_BankaZaznam.h"
#include "support/Klavesnica.h"
#include "support/ModalWindow.h"
#include "support/QStringPrint.h"
#include "support/TripyKlaves.h"
#include "support/VyberZoZoznamu.h"
#include "system/core/numbers_dates/SYS_DateRoutines.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/overview/SYS_Grid.h"
#include "system/shell/SYS_HladajForm.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The panel's four rows as "main|statement's" amounts, joined by " / ".
QString Panel(QLabel* (&a)[4][2]) {
  QStringList aRiadky;
  for (auto& r : a)
    aRiadky << r[0]->text() + QLatin1Char('|') + r[1]->text();
  return aRiadky.join(QStringLiteral(" / "));
}

int Vypis(TBankaClient& t, int nZlozka, const QDate& dDatum, const QList<TBankaClient::TRiadok>& aRiadky) {
  TUCT_BankaZaznam z;
  if (!t.Vypis(z, nZlozka, dDatum))
    return 0;
  for (TBankaClient::TRiadok r : aRiadky) {
    r.dDatum = dDatum;
    if (!t.Riadok(z, r))
      return 0;
    z.Polozka.FieldByName(QStringLiteral("DATUM_KURZU_O")).SetAsDate(dDatum);
    if (!z.FUpdate(true))
      return 0;
  }
  return z.nCislo_subjektu;
}

} // namespace

// The shown statement: its balance opens with the account's opening balance and
// the account's statements of earlier dates (not those of the same day) and closes
// with its own lines; the account's balance counts every statement of the year.
// A euro statement shows one amount edit; a statement in koruna the koruna amounts
// under the currency's code.
TEST(UCT_BankaForm, ShowsTheBalancesOfTheStatementAndOfTheAccount) {
  TBankaClient t;
  ASSERT_GT(Vypis(t, t.nZlozkaEUR, QDate(2026, 6, 10), {{"+", "50"}}), 0) << t.s.Messages().toStdString();
  ASSERT_GT(Vypis(t, t.nZlozkaEUR, QDate(2026, 6, 15), {{"P", "7"}}), 0) << t.s.Messages().toStdString();
  const int nVypis = Vypis(t, t.nZlozkaEUR, QDate(2026, 6, 15), {{"+", "1000"}, {"-", "200.5"}, {"V", "9.5"}});
  ASSERT_GT(nVypis, 0) << t.s.Messages().toStdString();

  TUCT_BankaForm f;
  ASSERT_TRUE(f.FRetrieve(nVypis)) << t.s.Messages().toStdString();
  f.resize(1200, 700);
  f.show();
  EXPECT_EQ(f.lblMenaVypisu[0]->text() + f.lblMenaUctu[1]->text(), QStringLiteral("EUREUR"));
  EXPECT_EQ(Panel(f.aStavVypisu), QStringLiteral("1 050,00|1 050,00 / 1 000,00|1 000,00 / 210,00|210,00 / "
                                                 "1 840,00|1 840,00"));
  EXPECT_EQ(Panel(f.aStavUctu), QStringLiteral("1 000,00|1 000,00 / 1 057,00|1 057,00 / 210,00|210,00 / "
                                               "1 847,00|1 847,00"));
  EXPECT_FALSE(f.DBSuma_r->isHidden());
  EXPECT_TRUE(f.DBSuma_r_cm->isHidden());
  EXPECT_FALSE(f.RDevGrid->ColumnVisible(f.RDevGrid->FindColumn(QStringLiteral("suma_r_cm"))));
  EXPECT_TRUE(f.grab().save(QDir::temp().filePath(QStringLiteral("kolmarx-bankovy-vypis.png"))));

  const int nCZK = Vypis(t, t.nZlozkaCZK, QDate(2026, 6, 15), {{"+", "2500"}});
  ASSERT_GT(nCZK, 0) << t.s.Messages().toStdString();
  TUCT_BankaForm k;
  ASSERT_TRUE(k.FRetrieve(nCZK)) << t.s.Messages().toStdString();
  k.resize(1200, 700);
  k.show();
  EXPECT_EQ(k.lblMenaVypisu[1]->text(), QStringLiteral("CZK"));
  EXPECT_EQ(Panel(k.aStavVypisu), QStringLiteral("1 000,00|25 000,00 / 100,00|2 500,00 / 0,00|0,00 / "
                                                 "1 100,00|27 500,00"));
  EXPECT_TRUE(k.DBSuma_r->isHidden());
  EXPECT_EQ(TSYS_FormLayout::Stitok(k.DBSuma_r_cm)->text(), QStringLiteral("Suma riadku v CZK:"));
  const int nStlpec = k.RDevGrid->FindColumn(QStringLiteral("suma_r_cm"));
  EXPECT_TRUE(k.RDevGrid->ColumnVisible(nStlpec));
  EXPECT_EQ(k.RDevGrid->Model().Column(nStlpec).sCaption, QStringLiteral("Suma riadku v CZK"));
  EXPECT_TRUE(k.grab().save(QDir::temp().filePath(QStringLiteral("kolmarx-bankovy-vypis-czk.png"))));
}

// A posted statement cannot be edited: the form refuses with its reason.
TEST(UCT_BankaForm, PostedStatementCannotBeEdited) {
  TBankaClient t;
  const int nVypis = Vypis(t, t.nZlozkaEUR, QDate(2026, 6, 15), {{"+", "10"}});
  ASSERT_GT(nVypis, 0) << t.s.Messages().toStdString();
  TUCT_BankaForm f;
  ASSERT_TRUE(f.FRetrieve(nVypis));
  EXPECT_TRUE(f.FCanEdit(false));
  t.s.owner.Exec(QStringLiteral("UPDATE ksz.bankove_vypisy_hlavicka SET stav = 'R' WHERE cislo_subjektu = :d"),
                 {{QStringLiteral("d"), nVypis}});
  ASSERT_TRUE(f.FRetrieve(nVypis));
  EXPECT_FALSE(f.FCanEdit(false));
  EXPECT_EQ(f.sCanEditMessage,
            QStringLiteral("Doklad už bol účtovaný, nedá sa opravovať ! Pred opravou doklad najskôr stornujte !"));
}

namespace {

// The current line's number and operation, and the line editors of the shown form
// that are open, by short names.
QString Otvorene(TUCT_BankaForm& f) {
  const std::pair<const char*, QWidget*> aEditory[] = {
      {"riadok", f.DBRiadok},          {"op", f.DBOperacia},           {"partner", f.DBPartner_refer},
      {"vs", f.DBParznak},             {"parovy", f.DBParovy_refer},   {"zaloha", f.DBZaloha_refer},
      {"mena", f.DBMena_r_refer},      {"dph", f.DBSadzba_refer},      {"suma", f.DBSuma_r},
      {"suma_cm", f.DBSuma_r_cm},      {"kontacia", f.DBKontacia_refer}, {"ucet", f.DBUcet_refer},
      {"utvar", f.DBUtvar_refer},      {"okruh", f.DBOkruh_refer},     {"typ", f.edtTypTransakcie}};
  QStringList a;
  for (const auto& [sNazov, p] : aEditory)
    if (!TEpohClient::Zamknuty(p))
      a << QString::fromLatin1(sNazov);
  return f.Polozka.FieldByName(QStringLiteral("riadok")).AsString() +
         f.Polozka.FieldByName(QStringLiteral("operacia")).AsString().trimmed() + QLatin1Char(':') +
         a.join(QLatin1Char(' '));
}

// A click on line nRiadok (from 1) of the line grid, as the user clicks it.
void Klikni(TUCT_BankaForm& f, int nRiadok) {
  QTreeView& v = f.RDevGrid->View();
  const QRect r = v.visualRect(f.RDevGrid->Model().IndexOfDataSetRow(nRiadok - 1, 3));
  ASSERT_TRUE(r.isValid()) << nRiadok;
  QTest::mouseClick(v.viewport(), Qt::LeftButton, {}, r.center());
}

// A new June statement shown and named by keys, for lines to the accounts 604001 and
// 518001.
void NovyVypis(TBankaClient& t, TUCT_BankaForm& f) {
  t.s.Ucet(QStringLiteral("604001"), 2025);
  t.s.Ucet(QStringLiteral("518001"), 2025);
  ASSERT_TRUE(f.FReset(t.nZlozkaEUR)) << t.s.Messages().toStdString();
  f.resize(1200, 700);
  ASSERT_TRUE(TKlavesnica::Zobraz(f));
  TKlavesnica::Napis(f.DBNazov, QStringLiteral("Výpis za jún"), TKlavesnica::TOdchod::Tab);
}

} // namespace

// The line editors follow the line the user is on: a direct revenue may pick its
// paid document and books to its own account; a return of a received advance keeps
// everything but its transaction type; a collection of an invoice and a received
// advance book to the counter account of their operation, the one with its paid
// document, the other with its drawing currency. Starting an edit keeps the line's
// locks, cancelling it gives them back, a new line opens what a new line types.
TEST(UCT_BankaForm, LineEditorsFollowTheOperationOfTheLineMovedTo) {
  TBankaClient t;
  TUCT_EpohZaznam faktura;
  faktura.Vytvor();
  ASSERT_TRUE(t.Faktura(faktura, {{"100", true}})) << t.s.Messages().toStdString();
  const int nPrijata = t.Zaloha("EUR", "100", "100", "0", "0", "1");
  ASSERT_GT(nPrijata, 0) << t.s.Messages().toStdString();
  TUCT_BankaZaznam z;
  ASSERT_TRUE(t.Vypis(z, t.nZlozkaEUR));
  const auto uloz = [&](const TBankaClient::TRiadok& r, const std::function<void()>& fPolia) {
    ASSERT_TRUE(t.Riadok(z, r));
    fPolia();
    ASSERT_TRUE(z.FUpdate(true)) << t.s.Messages().toStdString();
  };
  uloz({"+", "120"}, [&] { z.Polozka.FieldByName(QStringLiteral("SADZBA")).SetAsInteger(t.nKod20); });
  uloz({"T", "30", "", true}, [&] { z.Polozka.FieldByName(QStringLiteral("ZALOHA")).SetAsInteger(nPrijata); });
  uloz({"I", "0", "2026060001"}, [&] { ASSERT_TRUE(z.VyberParovy(z.HladajParovy())); });
  uloz({"R", "40", "Z7", true}, [] {});
  ASSERT_FALSE(::testing::Test::HasFatalFailure());

  const QString sPriamy = QStringLiteral("1+:partner vs parovy dph suma suma_cm kontacia ucet utvar okruh typ");
  const QString sVratenie = QStringLiteral("2T:typ");
  const QString sInkaso = QStringLiteral("3I:partner vs parovy suma suma_cm typ");
  const QString sZaloha = QStringLiteral("4R:partner vs mena suma suma_cm typ");
  const QString sNovy = QStringLiteral("5:riadok op partner vs dph suma suma_cm kontacia ucet utvar okruh typ");
  TUCT_BankaForm f;
  ASSERT_TRUE(f.FRetrieve(z.nCislo_subjektu)) << t.s.Messages().toStdString();
  f.resize(1200, 700);
  f.show();
  f.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  EXPECT_EQ(Otvorene(f), sPriamy);

  // Each step as the user takes it: a button or a line of the grid that is off does nothing.
  const struct {
    const char* sKrok;
    std::function<void()> fKrok;
    QString sOtvorene;
  } aKroky[] = {
      {"next", [&] { f.btnNextRow->click(); }, sVratenie},
      {"next", [&] { f.btnNextRow->click(); }, sInkaso},
      {"next", [&] { f.btnNextRow->click(); }, sZaloha},
      {"prior", [&] { f.btnPriorRow->click(); }, sInkaso},
      {"click on the return", [&] { Klikni(f, 2); }, sVratenie},
      {"click on the revenue", [&] { Klikni(f, 1); }, sPriamy},
      {"click on the advance", [&] { Klikni(f, 4); }, sZaloha},
      {"editing the advance's text",
       [&] {
         f.Polozka.Edit();
         f.Polozka.FieldByName(QStringLiteral("text_r")).SetAsString(QStringLiteral("Záloha"));
       },
       sZaloha},
      {"no move while it is edited", [&] { Klikni(f, 2); }, sZaloha},
      {"cancelled", [&] { f.FCancel(false); }, sZaloha},
      {"click on the return", [&] { Klikni(f, 2); }, sVratenie},
      {"new line", [&] { f.btnNewRow->click(); }, sNovy},
      {"no move while it is new", [&] { f.btnPriorRow->click(); }, sNovy},
      {"cancelled", [&] { f.FCancel(false); }, sZaloha},
      {"prior", [&] { f.btnPriorRow->click(); }, sInkaso},
  };
  for (const auto& k : aKroky) {
    SCOPED_TRACE(k.sKrok);
    k.fKrok();
    EXPECT_EQ(Otvorene(f), k.sOtvorene);
  }
  EXPECT_EQ(t.s.Messages(), QString());
  EXPECT_EQ(t.Text(QStringLiteral("SELECT string_agg(riadok || operacia, ' ' ORDER BY riadok) || '|' || "
                                  "count(*) FILTER (WHERE text_r = 'Záloha') FROM ksz.bankove_vypisy_polozka "
                                  "WHERE cislo_subjektu = :d"),
                   z.nCislo_subjektu),
            QStringLiteral("1+ 2T 3I 4R|0"));
}

// A line drawing in a currency other than the main one shows its amounts for the
// user to confirm as the form saves it. A euro statement's received advance kept in
// koruna: the koruna amount at the day's rate against the line's euro amount. A
// koruna statement's received advance: its koruna amount against the euro amount at
// the day's rate (not the statement's), the advance then rated by the two. OK saves
// the amounts as the dialog shows them (also as the user retyped them), with the
// line's advance record; cancel saves nothing, without a message of its own.
TEST(UCT_BankaForm, ForeignDrawingIsConfirmedInTheConversionDialog) {
  const struct {
    const char* sNazov;
    bool bVypisCZK;
    const char* sSuma; // typed into the line, in the statement's currency
    const char* sUpravaCM; // typed by the user into the dialog, with sUpravaTM; null: as shown
    const char* sUpravaTM;
    bool bOK;
    const char* sDialog;  // what the dialog shows: label, foreign amount, rate, units, main amount
    const char* sRiadok;  // the stored line: suma_r|suma_r_cm|suma_paruj; empty: not stored
    const char* sZaloha;  // its advance: suma|suma_cm|currency|rate|units
  } aPripady[] = {
      {"euro statement, accepted", false, "100", nullptr, nullptr, true, "Suma (CZK)|2550.0000|25.5000|1|100.0000",
       "100.00|100.00|2550.00", "100.00|2550.00|CZK|25.5000|1"},
      {"euro statement, retyped", false, "100", "2600", "101", true, "Suma (CZK)|2550.0000|25.5000|1|100.0000",
       "101.00|101.00|2600.00", "101.00|2600.00|CZK|25.5000|1"},
      {"euro statement, cancelled", false, "100", nullptr, nullptr, false, "Suma (CZK)|2550.0000|25.5000|1|100.0000",
       "", ""},
      {"koruna statement, accepted", true, "2550", nullptr, nullptr, true, "Suma (CZK)|2550.0000|25.5000|1|100.0000",
       "100.00|2550.00|2550.00", "100.00|2550.00|CZK|25.5000|1"},
      {"koruna statement, retyped", true, "2550", "2500", "98", true, "Suma (CZK)|2550.0000|25.5000|1|100.0000",
       "98.00|2500.00|2500.00", "98.00|2500.00|CZK|25.5102|1"},
      {"koruna statement, cancelled", true, "2550", nullptr, nullptr, false, "Suma (CZK)|2550.0000|25.5000|1|100.0000",
       "", ""},
  };
  for (const auto& c : aPripady) {
    SCOPED_TRACE(c.sNazov);
    TBankaClient t;
    t.s.owner.Exec(QStringLiteral("WITH r AS (INSERT INTO ksz.subjekty (zlozka, datum_vzniku, datum_zmeny) VALUES "
                                  "(16, localtimestamp, localtimestamp) RETURNING cislo_subjektu) "
                                  "INSERT INTO ksz.kurzovy_listok (cislo_subjektu, mena, datum_kurzu, kurz) "
                                  "SELECT cislo_subjektu, :m, '2026-06-15', 25.5 FROM r"),
                   {{QStringLiteral("m"), t.nCZK}});
    const int nVypis = Vypis(t, c.bVypisCZK ? t.nZlozkaCZK : t.nZlozkaEUR, QDate(2026, 6, 15), {{"P", "10"}});
    ASSERT_GT(nVypis, 0) << t.s.Messages().toStdString();
    const QString sPred = t.Sumy(nVypis);

    TUCT_BankaForm f;
    ASSERT_TRUE(f.FRetrieve(nVypis)) << t.s.Messages().toStdString();
    f.resize(1200, 700);
    f.show();
    f.btnNewRowClick();
    ASSERT_EQ(f.Polozka.State(), TDataSetState::Insert);
    const auto pole = [&f](const char* s) -> TSYS_Field& { return f.Polozka.FieldByName(QString::fromLatin1(s)); };
    pole("operacia").SetAsString(QStringLiteral("R"));
    f.FillLookup(&f.Polozka, QStringLiteral("partner"), t.nPartner);
    pole("parznak").SetAsString(QStringLiteral("Z7"));
    pole(c.bVypisCZK ? "suma_r_cm" : "suma_r").SetAsCurrency(Currency(QString::fromLatin1(c.sSuma)));
    f.FillLookup(&f.Polozka, QStringLiteral("mena_r"), t.nCZK);
    pole("datum_kurzu_o").SetAsDate(QDate(2026, 6, 15));

    QString sDialog;
    OnModalWindow([&](QWidget* pOkno) {
      auto* d = qobject_cast<TUCT_Kurz1Form*>(pOkno);
      if (!d) {
        ADD_FAILURE() << "not the conversion dialog: " << pOkno->metaObject()->className();
        pOkno->close();
        return;
      }
      sDialog = QStringList{d->lblSumaCM->text(), d->SumaCM().ToNumeric(), d->Kurz().ToNumeric(),
                            d->edtPocetMeny->text(), d->SumaSK().ToNumeric()}
                    .join(QLatin1Char('|'));
      if (c.sUpravaCM) {
        d->tblParam.FieldByName(QStringLiteral("SUMA_CM")).SetAsCurrency(Currency(QString::fromLatin1(c.sUpravaCM)));
        d->tblParam.FieldByName(QStringLiteral("SUMA_SK")).SetAsCurrency(Currency(QString::fromLatin1(c.sUpravaTM)));
      }
      if (c.bOK && !c.sUpravaCM) {
        QPixmap obraz = f.grab();
        QPainter p(&obraz);
        p.drawPixmap(f.mapFromGlobal(d->mapToGlobal(QPoint(0, 0))), d->grab());
        p.end();
        EXPECT_TRUE(obraz.save(QDir::temp().filePath(QStringLiteral("kolmarx-bankovy-vypis-prepocet-%1.png")
                                                         .arg(c.bVypisCZK ? QStringLiteral("czk") : QStringLiteral("eur")))));
      }
      (c.bOK ? d->btnOK : d->btnZrus)->click();
    });
    f.btnPostClick();
    EXPECT_EQ(sDialog, QString::fromLatin1(c.sDialog));

    const bool bUlozeny = *c.sRiadok != 0;
    EXPECT_EQ(t.Text(QStringLiteral("SELECT concat_ws('|', suma_r::numeric(19,2), suma_r_cm::numeric(19,2), "
                                    "suma_paruj::numeric(19,2)) FROM ksz.bankove_vypisy_polozka "
                                    "WHERE cislo_subjektu = :d AND operacia = 'R'"),
                     nVypis),
              QString::fromLatin1(c.sRiadok));
    EXPECT_EQ(t.Text(QStringLiteral("SELECT concat_ws('|', z.suma::numeric(19,2), z.suma_cm::numeric(19,2), m.refer, "
                                    "z.kurz::numeric(19,4), z.pocet_meny::numeric(19,0)) FROM ksz.zalohy z "
                                    "JOIN ksz.subjekty m ON m.cislo_subjektu = z.mena WHERE z.prv_doklad = :d"),
                     nVypis),
              QString::fromLatin1(c.sZaloha));
    if (bUlozeny) {
      EXPECT_NE(t.Sumy(nVypis), sPred);
      EXPECT_EQ(f.Polozka.State(), TDataSetState::Browse);
      EXPECT_EQ(t.s.Messages(), QString());
    } else {
      EXPECT_EQ(t.Sumy(nVypis), sPred);
      EXPECT_EQ(f.Polozka.State(), TDataSetState::Insert);
      EXPECT_EQ(t.s.Messages(),
                QStringLiteral("Chyba pri uložení záznamu !\r\rChybové hlásenie:\rUloženie záznamu nebolo úspešné !"));
      f.FCancel(false);
    }
  }
}

// A statement's line typed as a user types it, each editor left by Tab or by
// Enter: the operation, then the invoice's variable symbol, which pairs the line
// with the one open invoice of that symbol and proposes its unpaid amount; the save
// keeps the payment. Both ways give the same statement.
TEST(UCT_BankaForm, LinePairedByTheTypedSymbolWithTabOrWithEnter) {
  const QString sVypis = TKlavesnica::RovnakoTabAjEnter([](TKlavesnica::TOdchod odchod, QString& sVysledok) {
    TBankaClient t;
    TUCT_EpohZaznam faktura;
    faktura.Vytvor();
    ASSERT_TRUE(t.Faktura(faktura, {{"250", false}})) << t.s.Messages().toStdString();
    const int nVypis = Vypis(t, t.nZlozkaEUR, QDate(2026, 6, 15), {{"P", "10"}});
    ASSERT_GT(nVypis, 0) << t.s.Messages().toStdString();

    TUCT_BankaForm f;
    ASSERT_TRUE(f.FRetrieve(nVypis)) << t.s.Messages().toStdString();
    f.resize(1200, 700);
    ASSERT_TRUE(TKlavesnica::Zobraz(f));
    TKlavesnica::Skratka(&f, Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(f.Polozka.State(), TDataSetState::Insert);
    TKlavesnica::Napis(f.DBOperacia, QStringLiteral("I"), odchod);
    EXPECT_TRUE(TSYS_BaseForm::IsCiselnikEnabled(f.DBParovy_refer));
    TKlavesnica::Napis(f.DBParznak, QStringLiteral("2026060001"), odchod);
    const auto pole = [&f](const char* s) -> TSYS_Field& { return f.Polozka.FieldByName(QString::fromLatin1(s)); };
    EXPECT_EQ(pole("parovy").AsInteger(), faktura.nCislo_subjektu) << t.s.Messages().toStdString();
    EXPECT_EQ(pole("suma_r").AsCurrency(), Currency(250));
    TKlavesnica::Skratka(&f, Qt::Key_U, Qt::AltModifier);
    ASSERT_EQ(f.Hlavicka.State(), TDataSetState::Browse) << t.s.Messages().toStdString();
    sVysledok = t.Sumy(nVypis) + QLatin1Char('|') +
                   t.Text(QStringLiteral("SELECT neuhr_suma || ' ' || (SELECT string_agg(u.suma::text, ' ') FROM "
                                         "ksz.uhrady u WHERE u.parovy = :d) FROM ksz.pohladavky_hlavicka "
                                         "WHERE cislo_subjektu = :d"),
                          faktura.nCislo_subjektu);
  });
  EXPECT_TRUE(sVypis.endsWith(QStringLiteral("|0.0000 250.0000"))) << sVypis.toStdString();
}

// Lines typed into a new statement by keys as a bookkeeper types them: the
// operation, the date, the partner's, account's and VAT code's codes, the amount. The
// first line reads the code lists; the later lines find the same codes in what the
// session kept; a later line's keys and save cost the trips counted here, and a trip
// more fails with the statements by trip. The VAT code of the last two lines is
// picked from its list instead (Ctrl+Enter, the arrows, Enter): the session's first
// pick costs its own trip and the list's (what its window needs was read as the form
// opened), a later pick the list's own trip and no other. The lines are saved as typed, those with VAT with their VAT records.
TEST(UCT_BankaForm, TypedLinesFindTheirCodesInTheSessionAndCostTheTripsCounted) {
  TBankaClient t;
  TUCT_BankaForm f;
  ASSERT_NO_FATAL_FAILURE(NovyVypis(t, f));
  const struct {
    const char *sOperacia, *sUcet, *sKod;
    bool bVyber;
  } aRiadky[] = {{"+", "604001", "920", false},
                 {"-", "518001", nullptr, false},
                 {"+", "604001", "920", false},
                 {"+", "604001", "920", true},
                 {"+", "604001", "920", true}};
  const auto aCena = TTripyRiadku::Riadky(t.s.module.SQLConnect, f, 5, [&](int i) {
    const auto& r = aRiadky[i];
    TKlavesnica::Napis(f.DBOperacia, QString::fromLatin1(r.sOperacia), TKlavesnica::TOdchod::Tab);
    TKlavesnica::Napis(f.DBDatum_o, QStringLiteral("15.6."), TKlavesnica::TOdchod::Tab);
    TKlavesnica::Napis(f.DBPartner_refer, QStringLiteral("P0001"), TKlavesnica::TOdchod::Tab);
    TKlavesnica::Napis(f.DBSuma_r, QStringLiteral("120"), TKlavesnica::TOdchod::Tab);
    TKlavesnica::Napis(f.DBUcet_refer, QString::fromLatin1(r.sUcet), TKlavesnica::TOdchod::Tab);
    if (r.sKod && r.bVyber)
      EXPECT_EQ(VyberZoZoznamu(f.DBSadzba_refer, QString::fromLatin1(r.sKod)), QString()) << "line " << i + 1;
    else if (r.sKod)
      TKlavesnica::Napis(f.DBSadzba_refer, QString::fromLatin1(r.sKod), TKlavesnica::TOdchod::Tab);
  });
  ASSERT_EQ(f.Hlavicka.State(), TDataSetState::Browse) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Text(QStringLiteral("SELECT string_agg(concat_ws('|', p.riadok, p.operacia, p.datum_o, p.suma_r::numeric(19,2), "
                                  "pa.refer, u.refer, k.refer), ';' ORDER BY p.riadok) FROM ksz.bankove_vypisy_polozka p "
                                  "JOIN ksz.subjekty pa ON pa.cislo_subjektu = p.partner "
                                  "JOIN ksz.subjekty u ON u.cislo_subjektu = p.ucet "
                                  "LEFT JOIN ksz.subjekty k ON k.cislo_subjektu = p.sadzba WHERE p.cislo_subjektu = :d"),
                   f.nCislo_subjektu),
            QStringLiteral("1|+|2026-06-15|120.00|P0001|604001|920;2|-|2026-06-15|120.00|P0001|518001;"
                           "3|+|2026-06-15|120.00|P0001|604001|920;4|+|2026-06-15|120.00|P0001|604001|920;"
                           "5|+|2026-06-15|120.00|P0001|604001|920"));
  EXPECT_EQ(t.Text(QStringLiteral("SELECT string_agg(concat_ws('|', zaklad::numeric(19,2), dph::numeric(19,2)), ';' "
                                  "ORDER BY prv_riadok) FROM ksz.suma_dph WHERE prv_doklad = :d"),
                   f.nCislo_subjektu),
            QStringLiteral("100.00|20.00;100.00|20.00;100.00|20.00;100.00|20.00"));
  TTripyRiadku::OcakavajZaRiadok(aCena, {{1, 3}, {0, 3}, {2, 3}, {1, 3}});
  // The panels after the typed saves show what the statement shows opened anew: its
  // receipts and payments are the lines saved.
  TUCT_BankaForm g;
  ASSERT_TRUE(g.FRetrieve(f.nCislo_subjektu)) << t.s.Messages().toStdString();
  g.resize(1200, 700);
  g.show();
  EXPECT_TRUE(Panel(g.aStavVypisu).contains(QStringLiteral(" / 480,00|480,00 / 120,00|120,00 / ")))
      << Panel(g.aStavVypisu).toStdString();
  EXPECT_EQ(Panel(f.aStavVypisu), Panel(g.aStavVypisu));
  EXPECT_EQ(Panel(f.aStavUctu), Panel(g.aStavUctu));
  // The VAT period shown after the last save is that of the line just saved.
  EXPECT_EQ(f.lblObdobie->text(), GetNazovMesiaca(6) + QStringLiteral(" 2026"));
}

// A code typed that no record holds opens the look-up list on the record whose code
// begins most like it, the window the user sees (the folder's list on that row; for an
// account the folders of the relation are offered first), and Enter takes it into the
// line. The accounts, a small register, are read whole with
// the session's first look-up in them: such a code costs no trip besides the list
// window's own (what a later pick of the same list costs). The partners, a register
// too long to be read whole, are searched by the server: the search, the folder and
// the nearest code travel together, one trip more than the pick.
TEST(UCT_BankaForm, ACodeTypedThatNoRecordHoldsOpensTheListOnTheNearestCode) {
  const TSYS_PickSubjekt oldPicker = SYS_PickSubjekt();
  InstallSYS_HladajForm();
  TBankaClient t;
  t.s.AsOwner(QStringLiteral(
      "INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, datum_vzniku, datum_zmeny, vytvoril, zmenil) "
      "SELECT 11, 2026, 'L' || lpad(i::text, 4, '0'), 'Dlhý ' || i, localtimestamp, localtimestamp, 0, 0 "
      "FROM generate_series(1, 2000) i"));
  TUCT_BankaForm f;
  ASSERT_NO_FATAL_FAILURE(NovyVypis(t, f));
  TSYS_Connection& c = t.s.module.SQLConnect;
  // The windows a typed code opened, each by its title and the row it stood on: a
  // folder's choice (the arrows to the accounts, Enter) and the list (Enter takes its
  // row).
  QStringList aOkna;
  std::function<void(QWidget*)> Okno = [&](QWidget* pModal) {
    if (auto* pZlozky = qobject_cast<TSYS_ZlozkyForm*>(pModal)) {
      auto* pZoznam = pZlozky->findChild<QListWidget*>(QStringLiteral("Grid"));
      aOkna.append(pZlozky->windowTitle());
      for (int i = 0; i < pZoznam->count() && pZoznam->currentItem()->text() != QStringLiteral("Účtovný rozvrh"); ++i)
        QTest::keyClick(pZoznam, Qt::Key_Down);
      OnModalWindow(Okno);
      QTest::keyClick(pZoznam, Qt::Key_Return);
      return;
    }
    auto* pOkno = qobject_cast<TSYS_HladajForm*>(pModal);
    if (!pOkno) {
      aOkna.append(pModal->windowTitle());
      pModal->close();
      return;
    }
    const TSYS_DataSet& ds = pOkno->GetFormGrid()->Hlavicka;
    TSYS_Grid* pGrid = pOkno->GetFormGrid()->DevGrid;
    aOkna.append(pOkno->windowTitle() + QStringLiteral(": ") +
                 ds.RowText(pGrid->CurrentDataSetRow(), ds.FieldByName(QStringLiteral("refer")).Index()));
    QTest::keyClick(&pGrid->View(), Qt::Key_Return);
  };
  const auto Napis = [&](TSYS_ButtonEdit* p, const QString& sKod) {
    aOkna.clear();
    // The offscreen platform does not give the form the keys back when a list closes.
    EXPECT_TRUE(TKlavesnica::Zobraz(f));
    TKlavesnica::Prepis(p, sKod);
    return TTripyKlaves::Zmeraj(c, [&] {
      OnModalWindow(Okno);
      QTest::keyClick(p, Qt::Key_Tab);
      QApplication::processEvents();
    });
  };
  TTripyRiadku::Riadky(c, f, 1, [&](int) {
    TKlavesnica::Napis(f.DBOperacia, QStringLiteral("+"), TKlavesnica::TOdchod::Tab);
    TKlavesnica::Napis(f.DBDatum_o, QStringLiteral("15.6."), TKlavesnica::TOdchod::Tab);
    TKlavesnica::Napis(f.DBPartner_refer, QStringLiteral("P0001"), TKlavesnica::TOdchod::Tab);
    TKlavesnica::Napis(f.DBSuma_r, QStringLiteral("120"), TKlavesnica::TOdchod::Tab);
    TKlavesnica::Napis(f.DBUcet_refer, QStringLiteral("518001"), TKlavesnica::TOdchod::Tab);
    const struct {
      const char* sNazov;
      TSYS_ButtonEdit* p;
      QString sChybny, sNajblizsi;
      qint64 nNavyse; // the trips of the typed code besides the list's
      QStringList aOkna;
    } aPripady[] = {{"accounts", f.DBUcet_refer, QStringLiteral("604009"), QStringLiteral("604001"), 0,
                     {QStringLiteral("Výber zložky"), QStringLiteral("Účtovný rozvrh: 604001")}},
                    {"partners", f.DBPartner_refer, QStringLiteral("P0009"), QStringLiteral("P0001"), 1,
                     {QStringLiteral("Obchodní partneri: P0001")}}};
    for (const auto& k : aPripady) {
      SCOPED_TRACE(k.sNazov);
      // The list's first window of the session reads what it needs once; a later one
      // is what the window costs.
      const QStringList aZlozky{QStringLiteral("Účtovný rozvrh")};
      EXPECT_EQ(VyberZoZoznamu(k.p, k.sNajblizsi, aZlozky), QString());
      const TTripyKlaves vyber =
          TTripyKlaves::Zmeraj(c, [&] { EXPECT_EQ(VyberZoZoznamu(k.p, k.sNajblizsi, aZlozky), QString()); });
      const TTripyKlaves chybny = Napis(k.p, k.sChybny);
      EXPECT_EQ(aOkna, k.aOkna);
      EXPECT_EQ(k.p->text(), k.sNajblizsi);
      EXPECT_EQ(chybny.nTrips, vyber.nTrips + k.nNavyse) << "typed:\n" << chybny.Stopa() << "picked:\n" << vyber.Stopa();
      // Typed again, the same code costs the list's window alone.
      const TTripyKlaves znova = Napis(k.p, k.sChybny);
      EXPECT_EQ(aOkna, k.aOkna);
      EXPECT_EQ(znova.nTrips, vyber.nTrips) << znova.Stopa();
    }
  });
  EXPECT_EQ(f.Polozka.FieldByName(QStringLiteral("ucet_refer")).AsString(), QStringLiteral("604001"));
  EXPECT_EQ(f.Polozka.FieldByName(QStringLiteral("partner_refer")).AsString(), QStringLiteral("P0001"));
  EXPECT_EQ(t.s.Messages(), QString());
  SYS_PickSubjekt() = oldPicker;
}
