#include "money/BankaClient.h"
#include "accounting/documents/UCT_Kurz1Form.h"
#include "money/bank/UCT_BankaForm.h"
#include "support/Klavesnica.h"
#include "support/QStringPrint.h"
#include "support/TripyKlaves.h"
#include "system/ui/editors/SYS_DBEditors.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The day's rate a user types into a koruna statement: the rate list's row another
// session may change while the statement is open.
void KurzDna(TBankaClient& t, const char* sKurz) {
  t.s.owner.Exec(QStringLiteral("DELETE FROM ksz.subjekty s USING ksz.kurzovy_listok k WHERE k.cislo_subjektu = "
                                "s.cislo_subjektu AND k.mena = :m AND k.datum_kurzu = '2026-06-15'"),
                 {{QStringLiteral("m"), t.nCZK}});
  t.s.owner.Exec(QStringLiteral("WITH r AS (INSERT INTO ksz.subjekty (zlozka, datum_vzniku, datum_zmeny) VALUES "
                                "(16, localtimestamp, localtimestamp) RETURNING cislo_subjektu) "
                                "INSERT INTO ksz.kurzovy_listok (cislo_subjektu, mena, datum_kurzu, kurz) "
                                "SELECT cislo_subjektu, :m, '2026-06-15', :k FROM r"),
                 {{QStringLiteral("m"), t.nCZK}, {QStringLiteral("k"), QString::fromLatin1(sKurz)}});
}

} // namespace

// Two koruna statements typed by keys, one after the other: the rate of the day
// typed into a statement's header comes from the rate list the session keeps (typed
// again, it costs no trip), and a rate another session saved while the first was
// typed is the second statement's rate, in the window and in the saved header.
TEST(UCT_BankaKurzForm, ARateAnotherSessionChangedIsTheNextStatementsRate) {
  TBankaClient t;
  t.s.Ucet(QStringLiteral("518001"), 2025);
  KurzDna(t, "25.5");
  TSYS_Connection& c = t.s.module.SQLConnect;
  // A statement typed into a new window: its text and the day of its rate, the day
  // typed again (no trip), fPocas while it is typed, then a line saved by keys; the
  // rate shown after each typing of the day and the saved header's text and rate.
  const auto vypis = [&](const QString& sText, const std::function<void()>& fPocas) {
    TUCT_BankaForm f;
    f.resize(1200, 700);
    if (!f.FReset(t.nZlozkaCZK) || !TKlavesnica::Zobraz(f)) {
      ADD_FAILURE() << t.s.Messages().toStdString();
      return QString();
    }
    const auto kurz = [&f] { return f.Hlavicka.FieldByName(QStringLiteral("kurz")).AsCurrency().ToNumeric(); };
    TKlavesnica::Napis(f.DBNazov, sText, TKlavesnica::TOdchod::Tab);
    TKlavesnica::Napis(f.DBDatum_kurzu, QStringLiteral("15.6.2026"), TKlavesnica::TOdchod::Tab);
    QStringList a{kurz()};
    const TTripyKlaves znova = TTripyKlaves::Zmeraj(
        c, [&] { TKlavesnica::Napis(f.DBDatum_kurzu, QStringLiteral("15.6.2026"), TKlavesnica::TOdchod::Tab); });
    EXPECT_EQ(znova.nTrips, 0) << znova.Stopa();
    a << kurz();
    fPocas();

    // The line's save shows its koruna amount in euro for the user to confirm; the
    // dialog opens inside the save's keys.
    int nPotvrdeni = 0;
    QTimer potvrd;
    QObject::connect(&potvrd, &QTimer::timeout, [&nPotvrdeni] {
      QWidget* p = QApplication::activeModalWidget();
      if (auto* d = qobject_cast<TUCT_Kurz1Form*>(p)) {
        if (++nPotvrdeni > 1)
          d->reject(); // asked again: the amount was refused
        else
          d->btnOK->click();
      } else if (p) {
        ADD_FAILURE() << "not the conversion dialog: " << p->metaObject()->className();
        p->close();
      }
    });
    potvrd.start(20);
    TTripyRiadku::Riadky(c, f, 1, [&](int) {
      TKlavesnica::Napis(f.DBOperacia, QStringLiteral("-"), TKlavesnica::TOdchod::Tab);
      TKlavesnica::Napis(f.DBDatum_o, QStringLiteral("15.6."), TKlavesnica::TOdchod::Tab);
      TKlavesnica::Napis(f.DBPartner_refer, QStringLiteral("P0001"), TKlavesnica::TOdchod::Tab);
      TKlavesnica::Napis(f.DBSuma_r_cm, QStringLiteral("2550"), TKlavesnica::TOdchod::Tab);
      TKlavesnica::Napis(f.DBUcet_refer, QStringLiteral("518001"), TKlavesnica::TOdchod::Tab);
    });
    EXPECT_EQ(nPotvrdeni, 1);
    EXPECT_EQ(f.Hlavicka.State(), TDataSetState::Browse) << t.s.Messages().toStdString();
    a << t.Text(QStringLiteral("SELECT concat_ws('|', s.nazov, h.kurz::numeric(19,4)) FROM ksz.bankove_vypisy_hlavicka h "
                               "JOIN ksz.subjekty s USING (cislo_subjektu) WHERE h.cislo_subjektu = :d"),
                f.nCislo_subjektu);
    return a.join(QLatin1Char('|'));
  };
  // Another session changes the day's rate while the first statement is typed.
  EXPECT_EQ(vypis(QStringLiteral("Prvý"), [&] { KurzDna(t, "26.25"); }), QStringLiteral("25.5000|25.5000|Prvý|25.5000"));
  EXPECT_EQ(vypis(QStringLiteral("Druhý"), [] {}), QStringLiteral("26.2500|26.2500|Druhý|26.2500"));
  EXPECT_EQ(t.s.Messages(), QString());
}
