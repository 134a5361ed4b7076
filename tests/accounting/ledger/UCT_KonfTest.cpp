#include "accounting/ledger/UCT_KonfSkript.h"
#include "accounting/ledger/UCT_KonfZavierkaForm.h"
#include "accounting/ledger/UCT_MsucPrehlad.h"

#include "support/ClientSession.h"
#include "support/CreatedWidgets.h"
#include "support/QStringPrint.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/client_database/SYS_ClientDatabase.h"
#include "system/ui/editors/SYS_DBEditors.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// One statement row to enter: header values by field, lines as account code (or
// empty for none), sum row, sign.
struct TRiadok {
  int nTrieda, nZlozka;
  QList<std::pair<QString, QString>> aHlavicka;
  struct TLine {
    QString sUcet;
    QVariant nSucRiad;
    QString sKorekcia;
  };
  QList<TLine> aRiadky;
};

class UCT_KonfTest : public testing::Test {
protected:
  UCT_KonfTest() { SYS_Global->sDefaultExportPath = dir.path(); }
  ~UCT_KonfTest() override { SYS_Global->sDefaultExportPath.clear(); }

  int Ucet(TSYS_Connection& c, const QString& sRefer) {
    return c.Value(QStringLiteral("SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 17 AND refer = :r"),
                   {{QStringLiteral("r"), sRefer}})
        .toInt();
  }
  // Enters the row through its record form in year sRok; its record number.
  int Uloz(const TRiadok& r, const QString& sRok = QStringLiteral("2026")) {
    std::unique_ptr<TSYS_SubjektForm> p;
    EXPECT_TRUE(CreateTriedaForm(r.nTrieda, p));
    auto& f = static_cast<TSYS_DokladForm&>(*p);
    EXPECT_TRUE(f.FReset(r.nZlozka, sRok));
    for (const auto& [sPole, sHodnota] : r.aHlavicka)
      f.Hlavicka.FieldByName(sPole).SetAsString(sHodnota);
    if (!f.FUpdate(true, sRok))
      return 0;
    for (const TRiadok::TLine& l : r.aRiadky) {
      EXPECT_TRUE(f.FResetPolozka());
      if (!l.sUcet.isEmpty())
        f.FillLookup(&f.Polozka, QStringLiteral("ucet"), Ucet(s.module.SQLConnect, l.sUcet));
      f.Polozka.FieldByName(QStringLiteral("suc_riad")).SetValue(l.nSucRiad);
      if (!l.sKorekcia.isEmpty())
        f.Polozka.FieldByName(QStringLiteral("korekcia")).SetAsString(l.sKorekcia);
      if (!f.FUpdate(true, sRok))
        return 0;
    }
    return f.nCislo_subjektu;
  }
  // Every layout row of the database with its lines, numbered in their order, as
  // text; an empty sign is "+".
  static QString Stav(TSYS_Connection& c, int nRok) {
    return c
        .Value(QStringLiteral(
                   "SELECT coalesce(string_agg(x, ' / ' ORDER BY x), '') FROM (SELECT concat_ws('|', s.zlozka, s.refer, "
                   "coalesce(s.nazov, ''), v.popis, v.typ, v.riadok, v.suctovy, v.zvyrazneny, coalesce(v.aktivum, '-'), "
                   "(SELECT string_agg(concat_ws(',', p.n, coalesce(u.refer, '-'), coalesce(p.korekcia, '-'), "
                   "coalesce(p.podla_strany, '-'), coalesce(p.suc_riad::text, '-'), coalesce(p.znamienko, '+')), ';' "
                   "ORDER BY p.n) FROM (SELECT *, row_number() OVER "
                   "(ORDER BY riadok, cislo_objektu) n FROM ksz.vysledovka_suvaha_polozka q WHERE q.cislo_subjektu = "
                   "v.cislo_subjektu) p LEFT JOIN ksz.subjekty u ON u.cislo_subjektu = p.ucet)) x FROM "
                   "ksz.vysledovka_suvaha_hlavicka v JOIN ksz.subjekty s ON s.cislo_subjektu = v.cislo_subjektu WHERE "
                   "s.rok = :rok) r"),
               {{QStringLiteral("rok"), nRok}})
        .toString();
  }
  QString Subor(TKonfSkript n) const { return QDir(dir.path()).filePath(KonfSkriptSubor(n)); }
  static QByteArray Obsah(const QString& sPath) {
    QFile f(sPath);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  TClientSession s;
  QTemporaryDir dir;
};

// A new row and a new line get the defaults of their family; a sum row's line gets no sign.
TEST_F(UCT_KonfTest, DefaultsOfTheThreeFamilies) {
  struct TCase {
    int nTrieda, nZlozka;
    const char* sHlavicka;  // typ|suctovy|zvyrazneny|aktivum after the reset
    const char* sRiadok;    // znamienko|korekcia|podla_strany of a line of a row that is no sum
    const char* sSucRiadok; // the same of a line of a sum row
  } aCases[] = {
      {45, 46, "VYS|N|N|", "+||", "||"},
      {46, 47, "SUV|N|N|A", "+|N|N", "||"},
      {59, 61, "VYS|N|N|N", "|N|N", "|N|N"},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.nTrieda);
    for (const bool bSucet : {false, true}) {
      std::unique_ptr<TSYS_SubjektForm> p;
      ASSERT_TRUE(CreateTriedaForm(c.nTrieda, p));
      auto& f = static_cast<TSYS_DokladForm&>(*p);
      ASSERT_TRUE(f.FReset(c.nZlozka));
      const auto h = [&](const char* s) { return f.Hlavicka.FieldByName(QString::fromLatin1(s)).AsString(); };
      EXPECT_EQ(QStringList({h("typ"), h("suctovy"), h("zvyrazneny"), h("aktivum")}).join(QLatin1Char('|')),
                QString::fromLatin1(c.sHlavicka));
      f.Hlavicka.FieldByName(QStringLiteral("refer")).SetAsString(QStringLiteral("A."));
      f.Hlavicka.FieldByName(QStringLiteral("suctovy")).SetAsString(bSucet ? QStringLiteral("A") : QStringLiteral("N"));
      ASSERT_TRUE(f.FUpdate(true)) << s.Messages().toStdString();
      ASSERT_TRUE(f.FResetPolozka());
      const auto l = [&](const char* s) { return f.Polozka.FieldByName(QString::fromLatin1(s)).AsString(); };
      EXPECT_EQ(QStringList({l("znamienko"), l("korekcia"), l("podla_strany")}).join(QLatin1Char('|')),
                QString::fromLatin1(bSucet ? c.sSucRiadok : c.sRiadok))
          << (bSucet ? "sum row" : "plain row");
      f.Polozka.Cancel();
    }
  }
}

// The layouts of a year, exported as scripts, give the same rows when the set-up
// of a fresh client database runs them; lines are numbered afresh, apostrophes kept.
TEST_F(UCT_KonfTest, ExportedScriptsRecreateTheLayouts) {
  const QList<TRiadok> aRiadky{
      {45, 46, {{"refer", "A."}, {"riadok", "01"}, {"popis", "Tržby z predaja tovaru"}},
       {{"604...", {}, {}}, {"311...", {}, {}}}},
      {45, 46, {{"refer", "B."}, {"riadok", "02"}, {"popis", "Súčet 'A'"}, {"suctovy", "A"}}, {{{}, 1, {}}}},
      {45, 46, {{"refer", "C."}, {"riadok", "03"}, {"popis", "Prázdny riadok"}}, {}},
      {46, 47, {{"refer", "AKT"}, {"riadok", "01"}, {"popis", "SPOLU MAJETOK"}, {"zvyrazneny", "A"}},
       {{"501...", {}, "A"}, {"321...", 5, {}}}},
      {59, 62, {{"refer", "r1"}, {"typ", "SUV"}, {"riadok", "1"}, {"popis", "Majetok"}}, {{"311...", {}, "N"}}},
      {59, 62, {{"refer", "r2"}, {"typ", "VYS"}, {"riadok", "1"}, {"popis", "Výnosy"}}, {{"604...", {}, {}}}},
      // Folder 61 is not exported.
      {59, 61, {{"refer", "x"}, {"typ", "VYS"}, {"riadok", "9"}, {"popis", "iné"}}, {}},
  };
  for (const TRiadok& r : aRiadky)
    ASSERT_GT(Uloz(r), 0) << s.Messages().toStdString();
  // Stored line numbers with gaps are written as 1, 2, ...
  s.AsOwner(QStringLiteral("UPDATE ksz.vysledovka_suvaha_polozka SET riadok = riadok * 10"));
  // A row of another year stays out.
  ASSERT_GT(Uloz({45, 46, {{"refer", "Z."}, {"riadok", "01"}}, {}}, QStringLiteral("2025")), 0);

  QStringList aSkripty{QStringLiteral("SELECT set_config('kolmar.prvy_rok', '2026', true)")};
  for (const TKonfSkript n : {TKonfSkript::Vysledovka, TKonfSkript::Suvaha, TKonfSkript::Zavierka}) {
    QString sPath;
    ASSERT_TRUE(GenerujKonfSkript(n, sPath)) << s.Messages().toStdString();
    EXPECT_EQ(sPath, Subor(n));
    aSkripty << QString::fromUtf8(Obsah(sPath));
  }
  EXPECT_TRUE(aSkripty[1].contains(QStringLiteral("'Súčet ''A'''")));

  TTestClientDatabase fresh;
  TSYS_Connection owner{QStringLiteral("fresh_owner")};
  fresh.Connect(owner, QStringLiteral("ksz"));
  RunOwnerScripts(owner, aSkripty);
  const QString sZdroj = Stav(s.owner, 2026);
  EXPECT_EQ(Stav(owner, 2026), sZdroj.split(QStringLiteral(" / ")).filter(QRegularExpression(QStringLiteral("^(46|47|62)\\|"))).join(QStringLiteral(" / ")));
  EXPECT_TRUE(sZdroj.contains(QStringLiteral("47|AKT||SPOLU MAJETOK|SUV|01|N|A|A|1,501...,A,N,-,+;2,321...,N,N,5.0000,+")))
      << sZdroj.toStdString();

  // The upgrade script of the closing statements adds only the rows a database lacks.
  QString sUpg;
  ASSERT_TRUE(GenerujKonfSkript(TKonfSkript::ZavierkaUpg, sUpg));
  RunOwnerScripts(owner, {QString::fromUtf8(Obsah(sUpg))});
  RunOwnerScripts(owner, {QString::fromUtf8(Obsah(sUpg))});
  EXPECT_EQ(owner.Value(QStringLiteral("SELECT count(*) FROM ksz.subjekty WHERE zlozka = 62 AND rok = 2014")).toInt(), 2);
}

// Texts holding the markers of text building ("%1", "%3") go into the scripts as
// typed, in every family and in the upgrade script: the fresh database gets them
// unchanged and the scripts keep no marker of their own.
TEST_F(UCT_KonfTest, TextsWithPercentMarkersStayAsTyped) {
  const QList<TRiadok> aRiadky{
      {45, 46, {{"refer", "%1"}, {"riadok", "01"}, {"popis", "Zľava %2 a %3 %"}}, {{"604...", {}, {}}}},
      {46, 47, {{"refer", "%3"}, {"riadok", "%1"}, {"popis", "%1%2"}}, {{"501...", {}, "A"}}},
      {59, 62, {{"refer", "%1%"}, {"typ", "SUV"}, {"riadok", "%2"}, {"popis", "100 %1"}}, {{"311...", {}, "N"}}},
  };
  for (const TRiadok& r : aRiadky)
    ASSERT_GT(Uloz(r), 0) << s.Messages().toStdString();
  QStringList aSkripty{QStringLiteral("SELECT set_config('kolmar.prvy_rok', '2026', true)")};
  for (const TKonfSkript n : {TKonfSkript::Vysledovka, TKonfSkript::Suvaha, TKonfSkript::Zavierka}) {
    SCOPED_TRACE(KonfSkriptSubor(n).toStdString());
    QString sPath;
    ASSERT_TRUE(GenerujKonfSkript(n, sPath)) << s.Messages().toStdString();
    aSkripty << QString::fromUtf8(Obsah(sPath));
  }
  TTestClientDatabase fresh;
  TSYS_Connection owner{QStringLiteral("fresh_owner")};
  fresh.Connect(owner, QStringLiteral("ksz"));
  RunOwnerScripts(owner, aSkripty);
  const QString sZdroj = Stav(s.owner, 2026);
  EXPECT_TRUE(sZdroj.contains(QStringLiteral("46|%1||Zľava %2 a %3 %|VYS|01|"))) << sZdroj.toStdString();
  EXPECT_TRUE(sZdroj.contains(QStringLiteral("47|%3||%1%2|SUV|%1|"))) << sZdroj.toStdString();
  EXPECT_TRUE(sZdroj.contains(QStringLiteral("62|%1%||100 %1|SUV|%2|"))) << sZdroj.toStdString();
  EXPECT_EQ(Stav(owner, 2026), sZdroj);

  QString sUpg;
  ASSERT_TRUE(GenerujKonfSkript(TKonfSkript::ZavierkaUpg, sUpg));
  RunOwnerScripts(owner, {QString::fromUtf8(Obsah(sUpg))});
  RunOwnerScripts(owner, {QString::fromUtf8(Obsah(sUpg))});
  EXPECT_EQ(owner.Value(QStringLiteral("SELECT string_agg(concat_ws('|', s.refer, v.popis, v.riadok), ' / ') FROM "
                                       "ksz.vysledovka_suvaha_hlavicka v JOIN ksz.subjekty s ON s.cislo_subjektu = "
                                       "v.cislo_subjektu WHERE s.zlozka = 62 AND s.rok = 2014"))
                .toString(),
            QStringLiteral("%1%|100 %1|%2"));
}

// A text with a control character cannot go into a script: the balance sheet and
// the closing statements say so, the income statement ends silently, and no file
// is written or replaced.
TEST_F(UCT_KonfTest, ControlCharacterRefusesTheScript) {
  for (const auto& [nTrieda, nZlozka] : {std::pair{45, 46}, std::pair{46, 47}, std::pair{59, 62}})
    ASSERT_GT(Uloz({nTrieda, nZlozka, {{"refer", "A."}, {"typ", nTrieda == 46 ? "SUV" : "VYS"}, {"riadok", "01"},
                                       {"popis", "riadok\tdva"}}, {{"501...", {}, {}}}}),
              0)
        << s.Messages().toStdString();
  for (const TKonfSkript n : {TKonfSkript::Vysledovka, TKonfSkript::Suvaha, TKonfSkript::Zavierka, TKonfSkript::ZavierkaUpg}) {
    SCOPED_TRACE(KonfSkriptSubor(n).toStdString());
    QFile old(Subor(n));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("starý skript");
    old.close();
    s.prompter.aMessages.clear();
    QString sPath;
    EXPECT_FALSE(GenerujKonfSkript(n, sPath));
    EXPECT_EQ(Obsah(Subor(n)), QByteArray("starý skript"));
    EXPECT_EQ(s.Messages(), n == TKonfSkript::Vysledovka
                                ? QString()
                                : QStringLiteral("Text \"riadok?dva\" obsahuje riadiaci znak, do skriptu ho nemožno zapísať !"));
  }
}

// An export without rows of the working year writes an empty file.
TEST_F(UCT_KonfTest, EmptyLayoutWritesAnEmptyScript) {
  QString sPath;
  ASSERT_TRUE(GenerujKonfSkript(TKonfSkript::Suvaha, sPath));
  EXPECT_TRUE(QFile::exists(sPath));
  EXPECT_EQ(Obsah(sPath), QByteArray());
}

// The layouts go into the following year family by family, only where that year
// has none: here it has one income-statement row already. The copy builds no widget.
TEST_F(UCT_KonfTest, CarryOverIntoTheFollowingYear) {
  ASSERT_GT(Uloz({45, 46, {{"refer", "A."}, {"riadok", "01"}, {"popis", "Tržby"}}, {{"604...", {}, {}}}}), 0);
  ASSERT_GT(Uloz({46, 47, {{"refer", "AKT"}, {"riadok", "01"}, {"popis", "Majetok"}},
                  {{"501...", {}, "A"}, {"321...", 5, {}}}}),
            0);
  ASSERT_GT(Uloz({59, 61, {{"refer", "r1"}, {"typ", "SUV"}, {"riadok", "1"}}, {{"311...", {}, {}}}}), 0);
  ASSERT_GT(Uloz({45, 46, {{"refer", "X."}, {"riadok", "09"}, {"popis", "už je"}}, {}}, QStringLiteral("2027")), 0);
  const QString sPred2027 = Stav(s.owner, 2027);

  ASSERT_GT(TCreatedWidgets::RecordForm(45), 0) << "the count sees a layout form's widgets";
  {
    // Written through the layouts' record, not a hidden form.
    const TCreatedWidgets created;
    ASSERT_TRUE(TUCT_MsucPrehlad::FKopirujKonfVysSuv()) << s.Messages().toStdString();
    EXPECT_EQ(created.Count(), 0);
  }
  const QString s2026 = Stav(s.owner, 2026), s2027 = Stav(s.owner, 2027);
  const QString sSuvaha = QStringLiteral("47|AKT||Majetok|SUV|01|N|N|A|1,501...,A,N,-,+;2,321...,N,N,5.0000,+");
  EXPECT_TRUE(s2026.contains(sSuvaha));
  EXPECT_EQ(s2027, QStringList({sPred2027, sSuvaha}).join(QStringLiteral(" / ")));

  {
    const TCreatedWidgets created;
    ASSERT_TRUE(TUCT_MsucPrehlad::FKopirujKonfZavierky());
    EXPECT_EQ(created.Count(), 0);
  }
  EXPECT_TRUE(Stav(s.owner, 2027).contains(QStringLiteral("61|r1||")));
  // A second carry-over finds every family there and copies nothing.
  const QString sPo = Stav(s.owner, 2027);
  ASSERT_TRUE(TUCT_MsucPrehlad::FKopirujKonfVysSuv());
  ASSERT_TRUE(TUCT_MsucPrehlad::FKopirujKonfZavierky());
  EXPECT_EQ(Stav(s.owner, 2027), sPo);
}

// The closing-statement row shows the asset, correction and side boxes only for a
// balance-sheet row; choosing the type while editing shows or hides them at once.
TEST_F(UCT_KonfTest, ClosingStatementTypeShowsTheBalanceSheetBoxes) {
  const int nRiadok = Uloz({59, 61, {{"refer", "r1"}, {"typ", "VYS"}, {"riadok", "1"}}, {}});
  ASSERT_GT(nRiadok, 0);
  TUCT_KonfZavierkaForm f;
  ASSERT_TRUE(f.FRetrieve(nRiadok));
  f.show();
  QApplication::processEvents();
  EXPECT_FALSE(f.DBAktivum->isVisible());
  f.Hlavicka.Edit();
  f.DBTyp->setCurrentIndex(f.DBTyp->findText(QStringLiteral("Súvaha")));
  emit f.DBTyp->activated(f.DBTyp->currentIndex());
  QApplication::processEvents();
  EXPECT_TRUE(f.DBAktivum->isVisible());
  EXPECT_TRUE(f.DBKorekcia->isVisible());
  f.Hlavicka.Cancel();
  f.hide();
}

} // namespace
