#include "accounting/posting/PostingFixture.h"
#include "accounting/posting/UCT_InterneForm.h"

#include "support/Klavesnica.h"
#include "support/ModalWindow.h"
#include "support/QStringPrint.h"
#include "support/ScrollAreaCut.h"
#include "system/shell/SYS_HladajForm.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/forms/SYS_SubjektForm.h"
#include "system/ui/overview/SYS_Grid.h"

#include <QApplication>
#include <QDir>
#include <QScrollArea>
#include <QTest>
#include <gtest/gtest.h>

namespace {

Currency Suma(TPostingFixture& t, int n) {
  return t.session.owner
      .Value(QStringLiteral("SELECT suma FROM ksz.interne_doklady_hlavicka WHERE cislo_subjektu = :c"),
             {{QStringLiteral("c"), n}})
      .value<Currency>();
}

// A new document ID000009 in the shown form f, with a line of 5 from account nMd to
// account nDal being edited.
void NovyDoklad(TUCT_InterneForm& f, TPostingFixture& t, int nMd, int nDal) {
  f.show();
  ASSERT_TRUE(f.FReset(TPostingFixture::nZlozka));
  f.Hlavicka.FieldByName(QStringLiteral("refer")).SetAsString(QStringLiteral("ID000009"));
  f.Hlavicka.FieldByName(QStringLiteral("nazov")).SetAsString(QStringLiteral("Preúčtovanie"));
  ASSERT_TRUE(f.FResetPolozka()) << t.session.Messages().toStdString();
  f.Polozka.FieldByName(QStringLiteral("suma")).SetAsCurrency(Currency(5));
  f.Polozka.FieldByName(QStringLiteral("md_ucet")).SetAsInteger(nMd);
  f.Polozka.FieldByName(QStringLiteral("dal_ucet")).SetAsInteger(nDal);
}

// The user at the keyboard of the shown form f: keys go to the window, which hands
// them to the focused widget, and the menu's shortcuts work as they do for a user.
struct TKlavesyOkna {
  QWidget& f;
  void Pis(const QString& s) const {
    for (QChar c : s)
      QTest::sendKeyEvent(QTest::Click, f.windowHandle(), Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
  void Stlac(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) const { QTest::keyClick(f.windowHandle(), k, m); }
  void Enter() const { Stlac(Qt::Key_Return); }
  // The whole text of the focused line edit replaced by s, then Enter.
  void Zadaj(const QString& s) const {
    Stlac(Qt::Key_A, Qt::ControlModifier);
    if (s.isEmpty())
      Stlac(Qt::Key_Delete);
    Pis(s);
    Enter();
  }
  QString Fokus() const { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }
};

} // namespace

// The header's total follows the stored lines, when one is added and when one is deleted.
TEST(UCT_InterneForm, TotalFollowsTheStoredLines) {
  TPostingFixture t;
  const int n518 = t.Ucet(QStringLiteral("518001")), n211 = t.Ucet(QStringLiteral("211001"));
  const int nDoklad = t.Doklad(QStringLiteral("ID000001"), QDate(2026, 3, 10),
                               {{Currency(100), n518, n211}, {Currency::Parse(u"250.50").value(), n518, n211}});
  ASSERT_GT(nDoklad, 0) << t.session.Messages().toStdString();
  EXPECT_EQ(Suma(t, nDoklad), Currency::Parse(u"350.50").value());
  TUCT_InterneForm f;
  ASSERT_TRUE(f.FRetrieve(nDoklad));
  f.Polozka.Last();
  ASSERT_TRUE(f.FDeletePolozka(true)) << t.session.Messages().toStdString();
  EXPECT_EQ(Suma(t, nDoklad), Currency(100));
}

// A new document's one line saved through its form: the register row, the line, the
// header with its total and the read-back of the stored line go with the commit, in
// the save's second trip (the first locks the folder and checks the code). Its total
// is its line's, the form then shows the line as stored (its own number, its
// accounts' codes) with no trip after the commit, and the document's version came
// with it: the next save of the document is no change of another user's. A document
// of two lines adds them up alike.
TEST(UCT_InterneForm, ANewDocumentsLinesAndHeaderGoWithTheCommit) {
  TPostingFixture t;
  const int n518 = t.Ucet(QStringLiteral("518001")), n211 = t.Ucet(QStringLiteral("211001"));
  ASSERT_GT(t.Doklad(QStringLiteral("ID000001"), QDate(2026, 3, 10), {{Currency(1), n518, n211}}), 0)
      << t.session.Messages().toStdString();
  const struct {
    const char* sRefer;
    QList<const char16_t*> aSumy;
    const char16_t* sSpolu;
  } aCases[] = {
      {"ID000002", {u"12.34"}, u"12.34"},
      {"ID000003", {u"100", u"-0.01"}, u"99.99"},
  };
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.sRefer);
    TUCT_InterneForm f;
    ASSERT_TRUE(f.FReset(TPostingFixture::nZlozka));
    f.Hlavicka.FieldByName(QStringLiteral("refer")).SetAsString(QString::fromLatin1(c.sRefer));
    f.Hlavicka.FieldByName(QStringLiteral("nazov")).SetAsString(QStringLiteral("Preúčtovanie"));
    f.Hlavicka.FieldByName(QStringLiteral("datum")).SetAsDate(QDate(2026, 3, 10));
    for (const char16_t* sSuma : c.aSumy) {
      ASSERT_TRUE(f.FResetPolozka()) << t.session.Messages().toStdString();
      f.Polozka.FieldByName(QStringLiteral("suma")).SetAsCurrency(Currency::Parse(sSuma).value());
      f.Polozka.FieldByName(QStringLiteral("md_ucet")).SetAsInteger(n518);
      f.Polozka.FieldByName(QStringLiteral("dal_ucet")).SetAsInteger(n211);
      f.Polozka.Post();
    }
    TSYS_Connection& conn = *f.Hlavicka.Connection();
    const qint64 nPred = conn.Counts().nTrips;
    QStringList aStopa;
    conn.SetTrace([&](qint64 nTrip, TSYS_Connection::TSent, const QByteArray& sSql) {
      aStopa << QString::number(nTrip - nPred) + QLatin1Char(' ') + QString::fromUtf8(sSql).simplified().left(100);
    });
    ASSERT_TRUE(f.FUpdate(true)) << t.session.Messages().toStdString();
    conn.SetTrace({});
    const qint64 nTrips = conn.Counts().nTrips - nPred;
    if (c.aSumy.size() == 1)
      EXPECT_EQ(nTrips, 2) << aStopa.join(QLatin1Char('\n')).toStdString();
    const Currency nSpolu = Currency::Parse(c.sSpolu).value();
    EXPECT_EQ(Suma(t, f.nCislo_subjektu), nSpolu);
    EXPECT_EQ(f.Hlavicka.FieldByName(QStringLiteral("suma")).AsCurrency(), nSpolu);
    ASSERT_EQ(f.Polozka.RecordCount(), int(c.aSumy.size()));
    f.Polozka.Last();
    EXPECT_FALSE(f.Polozka.FieldByName(QStringLiteral("cislo_objektu")).IsNull());
    EXPECT_EQ(f.Polozka.FieldByName(QStringLiteral("md_ucet_refer")).AsString(), QStringLiteral("518001"));
    f.Hlavicka.Edit();
    f.Hlavicka.FieldByName(QStringLiteral("nazov")).SetAsString(QStringLiteral("Preúčtovanie nákladov"));
    EXPECT_TRUE(f.FUpdate(true)) << t.session.Messages().toStdString();
  }
}

// What a save refuses: the header's code, text, date and year, a line's amount, its
// accounts and the dimensions its accounts require; each with the focus on its editor.
TEST(UCT_InterneForm, SaveRefusals) {
  struct TCase {
    const char* sNazov;
    std::function<void(TUCT_InterneForm&, TPostingFixture&)> fUprav;
    const char* sSprava;
    const char* sEditor; // object name of the focused editor
  };
  const TCase aCases[] = {
      {"no code", [](TUCT_InterneForm& f, TPostingFixture&) { f.Hlavicka.FieldByName(QStringLiteral("refer")).SetAsString(QStringLiteral("  ")); },
       "Číslo dokladu je povinný údaj !", "refer"},
      {"no text", [](TUCT_InterneForm& f, TPostingFixture&) { f.Hlavicka.FieldByName(QStringLiteral("nazov")).SetAsString(QString()); },
       "Názov dokladu je povinný údaj !", "DBnazov"},
      {"date of another year", [](TUCT_InterneForm& f, TPostingFixture&) { f.Hlavicka.FieldByName(QStringLiteral("datum")).SetAsDate(QDate(2025, 12, 31)); },
       "Evidenčný dátum je mimo účtovného roka !", "datum"},
      {"amount 0", [](TUCT_InterneForm& f, TPostingFixture&) { f.Polozka.FieldByName(QStringLiteral("suma")).SetAsCurrency(Currency(0)); },
       "Suma riadku je povinný údaj !", "suma"},
      {"no credit account", [](TUCT_InterneForm& f, TPostingFixture&) { f.Polozka.FieldByName(QStringLiteral("dal_ucet")).SetAsInteger(0); },
       "Účet strany DAL je povinný údaj !", "DBdal_ucet_refer"},
      {"employee the debit account requires", [](TUCT_InterneForm& f, TPostingFixture& t) {
         const int n = t.Ucet(QStringLiteral("331001"), {QStringLiteral("p_pracovnik")});
         f.Polozka.FieldByName(QStringLiteral("md_ucet")).SetAsInteger(n);
         f.Polozka.FieldByName(QStringLiteral("md_ucet_refer")).SetAsString(QStringLiteral("331001"));
       },
       "Pre účet \"331001\" číslo pracovníka je povinný údaj !", "DBmd_pracovnik_refer"},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sNazov);
    TPostingFixture t;
    const int n518 = t.Ucet(QStringLiteral("518001")), n211 = t.Ucet(QStringLiteral("211001"));
    TUCT_InterneForm f;
    NovyDoklad(f, t, n518, n211);
    c.fUprav(f, t);
    const int nPred = int(t.session.prompter.aMessages.size());
    EXPECT_FALSE(f.FUpdate(true));
    ASSERT_GT(t.session.prompter.aMessages.size(), nPred);
    EXPECT_EQ(t.session.prompter.aMessages.last().sText, QString::fromUtf8(c.sSprava));
    ASSERT_TRUE(f.focusWidget());
    EXPECT_EQ(f.focusWidget()->objectName(), QString::fromLatin1(c.sEditor));
    EXPECT_EQ(t.session.owner.Value(QStringLiteral("SELECT count(*) FROM ksz.interne_doklady_hlavicka")).toInt(), 0);
    f.FCancel(false);
  }
}

// A line's save names the dimensions its debit account requires one at a time, in
// the document's order and words, with the focus on the missing one's editor, until
// the line has them all.
TEST(UCT_InterneForm, SaveAsksForEachRequiredDimensionInTurn) {
  TPostingFixture t;
  const int nVsetky = t.UcetSoVsetkymi(QStringLiteral("502001"));
  const int n211 = t.Ucet(QStringLiteral("211001")), nZaznam = t.Zaznam(3, QStringLiteral("U01"));
  const struct {
    const char* sPole;
    const char* sSprava;
    const char* sEditor;
  } aRozmery[] = {{"utvar", "útvar", "DBmd_utvar_refer"},
                  {"okruh", "okruh činnosti", "DBmd_okruh_refer"},
                  {"partner", "partner", "DBmd_partner_refer"},
                  {"parznak", "párovací znak", "md_parznak"},
                  {"stroj", "číslo stroja", "DBmd_stroj_refer"},
                  {"skpmat", "skupina materiálu", "DBmd_skpmat_refer"},
                  {"pracovnik", "číslo pracovníka", "DBmd_pracovnik_refer"}};
  TUCT_InterneForm f;
  NovyDoklad(f, t, nVsetky, n211);
  TSYS_DataSet& p = f.Polozka;
  p.FieldByName(QStringLiteral("md_ucet_refer")).SetAsString(QStringLiteral("502001"));
  for (const auto& r : aRozmery) {
    SCOPED_TRACE(r.sPole);
    EXPECT_FALSE(f.FUpdate(true));
    EXPECT_EQ(t.session.prompter.aMessages.last().sText,
              QStringLiteral("Pre účet \"502001\" %1 je povinný údaj !").arg(QString::fromUtf8(r.sSprava)));
    ASSERT_TRUE(f.focusWidget());
    EXPECT_EQ(f.focusWidget()->objectName(), QString::fromLatin1(r.sEditor));
    const QString sPole = QStringLiteral("md_") + QString::fromLatin1(r.sPole);
    if (qstrcmp(r.sPole, "parznak") == 0)
      p.FieldByName(sPole).SetAsString(QStringLiteral("PZ1"));
    else
      p.FieldByName(sPole).SetAsInteger(nZaznam);
  }
  EXPECT_TRUE(f.FUpdate(true)) << t.session.Messages().toStdString();
}

// A posted document shown in its form cannot be switched to editing; a document
// without lines does not post; the journal's form refuses a user's save.
TEST(UCT_InterneForm, PostedDocumentAndJournalLineAreReadOnly) {
  TPostingFixture t;
  const int n518 = t.Ucet(QStringLiteral("518001")), n211 = t.Ucet(QStringLiteral("211001"));
  const int nDoklad = t.Doklad(QStringLiteral("ID000001"), QDate(2026, 3, 10), {{Currency(7), n518, n211}});
  const int nPrazdny = t.Doklad(QStringLiteral("ID000002"), QDate(2026, 3, 10), {});
  ASSERT_GT(nPrazdny, 0);
  EXPECT_EQ(t.Spusti(TPostingFixture::nHromadne, {QStringLiteral("ID000001"), QStringLiteral("ID000002")}),
            QStringLiteral("Funkcia bola ukončená s chybami !"));
  EXPECT_TRUE(t.Log().contains(QStringLiteral("Chyba|Zaúčtovanie dokladu nebolo úspešné !")));
  EXPECT_EQ(t.Stav(nPrazdny), QStringLiteral("Z"));
  {
    TUCT_InterneForm f;
    ASSERT_TRUE(f.FRetrieve(nDoklad));
    f.show();
    const int nPred = int(t.session.prompter.aMessages.size());
    EXPECT_THROW(f.Hlavicka.Edit(), EAbort);
    EXPECT_EQ(f.Hlavicka.State(), TDataSetState::Browse);
    ASSERT_GT(t.session.prompter.aMessages.size(), nPred);
    EXPECT_EQ(t.session.prompter.aMessages.last().sText,
              QStringLiteral("Doklad už bol účtovaný, nedá sa opravovať ! Pred opravou doklad najskôr stornujte !"));
    // All line editors show whole above the grid.
    QApplication::processEvents();
    EXPECT_EQ(CutWidgets(*f.ScrollBoxR), QStringList());
    const QString sSubor = QDir::temp().filePath(QStringLiteral("kolmarx-interny-doklad.png"));
    EXPECT_TRUE(f.grab().save(sSubor));
  }
  const int nRiadok = t.session.owner
                          .Value(QStringLiteral("SELECT cislo_subjektu FROM ksz.dennik WHERE prv_doklad = :d"),
                                 {{QStringLiteral("d"), nDoklad}})
                          .toInt();
  std::unique_ptr<TSYS_SubjektForm> p;
  ASSERT_TRUE(CreateTriedaForm(24, p));
  ASSERT_TRUE(p->FRetrieve(nRiadok));
  EXPECT_FALSE(p->mniNovy->isEnabled());
  EXPECT_FALSE(p->mniKopia->isEnabled());
  p->show();
  p->Hlavicka.Edit();
  p->Hlavicka.FieldByName(QStringLiteral("suma")).SetAsCurrency(Currency(8));
  EXPECT_FALSE(p->FUpdate(true));
  EXPECT_EQ(t.session.prompter.aMessages.last().sText,
            QStringLiteral("Ručné nahrávanie a oprava dokladov denníka nie je povolené !"));
  EXPECT_EQ(t.Dennik(nDoklad), QStringList{QStringLiteral("518001|211001|7.00|1|Z|3")});
  p->FCancel(false);
}

// The partner of either side of a line is picked from the partners (the one partner
// is taken without a window); before, both sides refused: no folder to choose from.
TEST(UCT_InterneForm, PartnerLookupsOfALine) {
  const TSYS_PickSubjekt oldPicker = SYS_PickSubjekt();
  InstallSYS_HladajForm();
  TPostingFixture t;
  const int nPartner = t.Zaznam(11, QStringLiteral("P100"));
  TUCT_InterneForm f;
  f.show();
  ASSERT_TRUE(f.FReset(TPostingFixture::nZlozka));
  ASSERT_TRUE(f.FResetPolozka()) << t.session.Messages().toStdString();
  for (const QString& sPole : {QStringLiteral("md_partner"), QStringLiteral("dal_partner")}) {
    SCOPED_TRACE(sPole.toStdString());
    auto* pEdit = f.findChild<TSYS_ButtonEdit*>(QStringLiteral("DB") + sPole + QStringLiteral("_refer"));
    ASSERT_NE(pEdit, nullptr);
    emit pEdit->Pick();
    EXPECT_EQ(f.Polozka.FieldByName(sPole).AsInteger(), nPartner) << t.session.Messages().toStdString();
    EXPECT_EQ(f.Polozka.FieldByName(sPole + QStringLiteral("_refer")).AsString(), QStringLiteral("P100"));
  }
  f.FCancel(false);
  SYS_PickSubjekt() = oldPicker;
}

namespace {

// "riadok:suma:md:dal" of each stored line of the one internal document.
QString Riadky(TPostingFixture& t) {
  return t.session.owner
      .Value(QStringLiteral("SELECT string_agg(p.riadok || ':' || p.suma || ':' || md.refer || ':' || dal.refer, ',' "
                            "ORDER BY p.riadok) FROM ksz.interne_doklady_polozka p "
                            "JOIN ksz.subjekty md ON md.cislo_subjektu = p.md_ucet "
                            "JOIN ksz.subjekty dal ON dal.cislo_subjektu = p.dal_ucet"))
      .toString();
}

// A shown new document whose header the user has typed, the focus in its text.
void NovyDokladKlavesami(TUCT_InterneForm& f, const TKlavesyOkna& k) {
  f.show();
  f.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  ASSERT_TRUE(f.FReset(TPostingFixture::nZlozka));
  f.VFocus();
  ASSERT_EQ(k.Fokus(), QStringLiteral("refer"));
  k.Enter();
  ASSERT_EQ(k.Fokus(), QStringLiteral("datum"));
  k.Zadaj(QStringLiteral("5.1."));
  ASSERT_EQ(k.Fokus(), QStringLiteral("DBnazov"));
  k.Pis(QStringLiteral("Preúčtovanie nákladov"));
}

// One line typed field by field: amount, then the debit and the credit account's
// code, Enter after each field (also past the accounts' names).
void Riadok(const TKlavesyOkna& k, const QString& sSuma, const QString& sMd, const QString& sDal) {
  EXPECT_EQ(k.Fokus(), QStringLiteral("suma"));
  k.Zadaj(sSuma);
  EXPECT_EQ(k.Fokus(), QStringLiteral("DBmd_ucet_refer"));
  k.Zadaj(sMd);
  EXPECT_EQ(k.Fokus(), QStringLiteral("DBmd_ucet_nazov"));
  k.Enter();
  EXPECT_EQ(k.Fokus(), QStringLiteral("DBdal_ucet_refer"));
  k.Zadaj(sDal);
}

} // namespace

// A document typed by keys only: Enter from field to field, Ctrl+N between the
// lines, each new line saving the one before; the save key saves the last. A typed
// date "d.m." takes the working year; amounts show their cents, in the editors and
// in the line grid.
TEST(UCT_InterneForm, DocumentTypedByKeys) {
  TPostingFixture t;
  t.Ucet(QStringLiteral("518001"));
  t.Ucet(QStringLiteral("211001"));
  t.Ucet(QStringLiteral("321001"));
  TUCT_InterneForm f;
  const TKlavesyOkna k{f};
  NovyDokladKlavesami(f, k);
  EXPECT_EQ(f.DBDatum->text(), QStringLiteral("05.01.2026"));
  k.Stlac(Qt::Key_N, Qt::ControlModifier);
  Riadok(k, QStringLiteral("150"), QStringLiteral("518001"), QStringLiteral("211001"));
  EXPECT_EQ(f.DBSuma->text(), QStringLiteral("150,00"));
  k.Stlac(Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(Riadky(t), QStringLiteral("1:150.0000:518001:211001")) << t.session.Messages().toStdString();
  Riadok(k, QStringLiteral("50,5"), QStringLiteral("518001"), QStringLiteral("321001"));
  k.Stlac(Qt::Key_N, Qt::ControlModifier);
  Riadok(k, QStringLiteral("0,25"), QStringLiteral("321001"), QStringLiteral("211001"));
  k.Stlac(Qt::Key_U, Qt::AltModifier);
  EXPECT_EQ(Riadky(t), QStringLiteral("1:150.0000:518001:211001,2:50.5000:518001:321001,3:0.2500:321001:211001"))
      << t.session.Messages().toStdString();
  EXPECT_EQ(f.Hlavicka.State(), TDataSetState::Browse);
  EXPECT_EQ(t.session.owner.Value(QStringLiteral("SELECT h.datum || '|' || s.nazov || '|' || h.suma "
                                                 "FROM ksz.interne_doklady_hlavicka h JOIN ksz.subjekty s "
                                                 "ON s.cislo_subjektu = h.cislo_subjektu")),
            QStringLiteral("2026-01-05|Preúčtovanie nákladov|200.7500"));
  EXPECT_TRUE(t.session.prompter.aMessages.isEmpty()) << t.session.Messages().toStdString();

  // The line grid's amounts with their cents.
  const TSYS_DataSet& p = f.Polozka;
  const int nSuma = p.FieldByName(QStringLiteral("suma")).Index();
  EXPECT_EQ((QStringList{p.RowText(0, nSuma), p.RowText(1, nSuma), p.RowText(2, nSuma)}),
            (QStringList{QStringLiteral("150,00"), QStringLiteral("50,50"), QStringLiteral("0,25")}));
  f.Polozka.First();
  f.Polozka.Next();
  QApplication::processEvents();
  EXPECT_EQ(f.DBSuma->text(), QStringLiteral("50,50"));
  EXPECT_TRUE(f.grab().save(QDir::temp().filePath(QStringLiteral("kolmarx-interny-doklad-klavesami.png"))));
}

// A document typed with each editor left by Tab or by Enter: the typed date "d.m."
// takes the working year, the typed account codes give the line its accounts, the
// line's amount the header's total. Both ways give the same document.
TEST(UCT_InterneForm, TypedWithTabOrWithEnterAlike) {
  const QString sDoklad = TKlavesnica::RovnakoTabAjEnter([](TKlavesnica::TOdchod odchod, QString& sVysledok) {
    TPostingFixture t;
    t.Ucet(QStringLiteral("518001"));
    t.Ucet(QStringLiteral("211001"));
    TUCT_InterneForm f;
    ASSERT_TRUE(TKlavesnica::Zobraz(f));
    ASSERT_TRUE(f.FReset(TPostingFixture::nZlozka)) << t.session.Messages().toStdString();
    const auto editor = [&f](const char* s) { return f.findChild<QWidget*>(QString::fromLatin1(s)); };
    TKlavesnica::Napis(f.DBDatum, QStringLiteral("5.1."), odchod);
    EXPECT_EQ(f.Hlavicka.FieldByName(QStringLiteral("datum")).AsDate(), QDate(2026, 1, 5));
    TKlavesnica::Napis(editor("DBnazov"), QStringLiteral("Preúčtovanie nákladov"), odchod);
    TKlavesnica::Skratka(&f, Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(f.Polozka.State(), TDataSetState::Insert) << t.session.Messages().toStdString();
    TKlavesnica::Napis(f.DBSuma, QStringLiteral("50,5"), odchod);
    TKlavesnica::Napis(editor("DBmd_ucet_refer"), QStringLiteral("518001"), odchod);
    TKlavesnica::Napis(editor("DBdal_ucet_refer"), QStringLiteral("211001"), odchod);
    TKlavesnica::Skratka(&f, Qt::Key_U, Qt::AltModifier);
    ASSERT_EQ(f.Hlavicka.State(), TDataSetState::Browse) << t.session.Messages().toStdString();
    sVysledok = Riadky(t) + QLatin1Char('|') +
                t.session.owner
                    .Value(QStringLiteral("SELECT h.datum || '|' || s.nazov || '|' || h.suma FROM "
                                          "ksz.interne_doklady_hlavicka h JOIN ksz.subjekty s USING (cislo_subjektu)"))
                    .toString();
  });
  EXPECT_EQ(sDoklad, QStringLiteral("1:50.5000:518001:211001|2026-01-05|Preúčtovanie nákladov|50.5000"));
}

// A typed date leaves out what the working year and month give: "5" is the 5th of
// the working month (the working date's, no accounting month being set).
TEST(UCT_InterneForm, DayAloneTakesTheWorkingMonth) {
  TPostingFixture t;
  TUCT_InterneForm f;
  const TKlavesyOkna k{f};
  NovyDokladKlavesami(f, k);
  f.DBDatum->setFocus();
  k.Zadaj(QStringLiteral("5"));
  EXPECT_EQ(f.Hlavicka.FieldByName(QStringLiteral("datum")).AsDate(), QDate(2026, 3, 5));
  EXPECT_EQ(f.DBDatum->text(), QStringLiteral("05.03.2026"));
  // A date that is none is named by the editor's label.
  f.DBDatum->setFocus();
  k.Zadaj(QStringLiteral("31.2."));
  ASSERT_FALSE(t.session.prompter.aMessages.isEmpty());
  EXPECT_EQ(t.session.prompter.aMessages.last().sText,
            QStringLiteral("Pole Dátum: '31.2.' nie je platný dátum, zadajte ho v tvare dd.mm.rrrr !"));
  EXPECT_EQ(f.Hlavicka.FieldByName(QStringLiteral("datum")).AsDate(), QDate(2026, 3, 5));
  f.FCancel(false);
}

// Ctrl+N on a line its checks refuse keeps the line with the check's message and
// the focus on what it names; a line refused by no check says that it is not saved
// and the focus stays where it was.
TEST(UCT_InterneForm, NewLineRefusedWhileTheLineIsNotValid) {
  TPostingFixture t;
  t.Ucet(QStringLiteral("518001"));
  TUCT_InterneForm f;
  const TKlavesyOkna k{f};
  NovyDokladKlavesami(f, k);
  k.Stlac(Qt::Key_N, Qt::ControlModifier);
  k.Zadaj(QStringLiteral("150"));
  k.Zadaj(QStringLiteral("518001"));
  ASSERT_EQ(k.Fokus(), QStringLiteral("DBmd_ucet_nazov"));
  k.Stlac(Qt::Key_N, Qt::ControlModifier);
  ASSERT_FALSE(t.session.prompter.aMessages.isEmpty());
  EXPECT_EQ(t.session.prompter.aMessages.last().sText, QStringLiteral("Účet strany DAL je povinný údaj !"));
  EXPECT_EQ(k.Fokus(), QStringLiteral("DBdal_ucet_refer"));
  EXPECT_EQ(f.Polozka.State(), TDataSetState::Insert);
  EXPECT_EQ(f.Polozka.RecordCount(), 1);
  EXPECT_EQ(t.session.owner.Value(QStringLiteral("SELECT count(*) FROM ksz.interne_doklady_hlavicka")).toInt(), 0);
  f.FCancel(false);
}

// A typed account that has no record opens the accounts' list on the nearest code;
// the code chosen there fills the line.
TEST(UCT_InterneForm, TypedAccountWithoutRecordOpensTheListOnTheNearestCode) {
  const TSYS_PickSubjekt oldPicker = SYS_PickSubjekt();
  InstallSYS_HladajForm();
  TPostingFixture t;
  t.Ucet(QStringLiteral("211001"));
  const int n518 = t.Ucet(QStringLiteral("518001"));
  t.Ucet(QStringLiteral("518901"));
  t.Ucet(QStringLiteral("521001"));
  TUCT_InterneForm f;
  const TKlavesyOkna k{f};
  NovyDokladKlavesami(f, k);
  k.Stlac(Qt::Key_N, Qt::ControlModifier);
  k.Zadaj(QStringLiteral("150"));
  k.Pis(QStringLiteral("518005"));
  int nListed = 0;
  QString sCurrent;
  OnModalWindow([&](QWidget* pModal) {
    if (auto* p = qobject_cast<TSYS_HladajForm*>(pModal)) {
      const TSYS_DataSet& ds = p->GetFormGrid()->Hlavicka;
      nListed = ds.RecordCount();
      sCurrent = ds.FieldByName(QStringLiteral("refer")).AsString();
      p->btnPrenos->trigger();
    }
    if (pModal->isVisible())
      pModal->close();
  });
  k.Enter();
  EXPECT_GE(nListed, 4); // the whole list, not the codes holding the text
  EXPECT_EQ(sCurrent, QStringLiteral("518001"));
  EXPECT_EQ(f.Polozka.FieldByName(QStringLiteral("md_ucet")).AsInteger(), n518);
  EXPECT_EQ(f.Polozka.FieldByName(QStringLiteral("md_ucet_refer")).AsString(), QStringLiteral("518001"));
  f.FCancel(false);
  SYS_PickSubjekt() = oldPicker;
}
