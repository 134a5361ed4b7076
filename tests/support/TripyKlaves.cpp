/*
 * Measures the round trips of simulated typing. Zmeraj wraps one action in a trace and fresh
 * counters, Riadky calls it twice a line, for the editors and for the save, and OcakavajZaRiadok
 * compares the results with the expected costs.
 */
#include "support/TripyKlaves.h"

#include "support/Klavesnica.h"
#include "system/data/connection/SYS_Connection.h"
#include "system/ui/forms/SYS_DokladForm.h"

#include <gtest/gtest.h>

TTripyKlaves TTripyKlaves::Zmeraj(TSYS_Connection& c, const std::function<void()>& fKlavesy) {
  TTripyKlaves t;
  c.SetTrace([&t](qint64 nTrip, TSYS_Connection::TSent kind, const QByteArray& sSql) {
    // Prepares are left out of the text only; the totals come from the connection's own counters.
    if (kind != TSYS_Connection::TSent::Prepare)
      t.aStopa << QStringLiteral("%1 %2").arg(nTrip).arg(QString::fromUtf8(sSql).simplified().left(160));
  });
  c.ResetCounts();
  fKlavesy();
  // The trace holds a reference to the local t, so it is removed before t goes out of scope.
  c.SetTrace({});
  t.nTrips = c.Counts().nTrips;
  t.nStatements = c.Counts().nStatements;
  return t;
}

std::string TTripyKlaves::Stopa() const { return aStopa.join(QLatin1Char('\n')).toStdString(); }

std::vector<TTripyRiadku> TTripyRiadku::Riadky(TSYS_Connection& c, TSYS_DokladForm& f, int nRiadkov,
                                               const std::function<void(int i)>& fKlavesy) {
  std::vector<TTripyRiadku> aRiadky;
  // Opening the first line happens outside any measurement, so its trips are charged to no line.
  TKlavesnica::Skratka(&f, Qt::Key_N, Qt::ControlModifier);
  for (int i = 0; i < nRiadkov; ++i) {
    EXPECT_EQ(f.Polozka.State(), TDataSetState::Insert) << "line " << i + 1 << " did not open";
    if (f.Polozka.State() != TDataSetState::Insert)
      break;
    TTripyRiadku r;
    r.klavesy = TTripyKlaves::Zmeraj(c, [&] { fKlavesy(i); });
    const bool bPosledny = i == nRiadkov - 1;
    r.ulozenie = TTripyKlaves::Zmeraj(c, [&] {
      TKlavesnica::Skratka(&f, bPosledny ? Qt::Key_U : Qt::Key_N, bPosledny ? Qt::AltModifier : Qt::ControlModifier);
    });
    aRiadky.push_back(std::move(r));
  }
  return aRiadky;
}

void TTripyRiadku::OcakavajZaRiadok(const std::vector<TTripyRiadku>& aRiadky, const std::vector<TCena>& aCena) {
  // The first line has no expected cost, so three lines need two entries; a mismatch returns here,
  // before aCena[i - 1] could run past the end.
  ASSERT_EQ(aRiadky.size(), aCena.size() + 1);
  for (size_t i = 1; i < aRiadky.size(); ++i) {
    SCOPED_TRACE("line " + std::to_string(i + 1));
    EXPECT_GT(aRiadky[0].klavesy.nTrips, aRiadky[i].klavesy.nTrips) << aRiadky[0].klavesy.Stopa();
    EXPECT_EQ(aRiadky[i].klavesy.nTrips, aCena[i - 1].nKlavesy) << aRiadky[i].klavesy.Stopa();
    EXPECT_EQ(aRiadky[i].ulozenie.nTrips, aCena[i - 1].nUlozenie) << aRiadky[i].ulozenie.Stopa();
  }
}
