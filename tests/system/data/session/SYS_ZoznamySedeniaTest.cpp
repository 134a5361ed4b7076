#include "support/ClientSession.h"
#include "system/data/session/SYS_ZoznamySedenia.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

TSYS_Connection::TRead NazovZlozky(int nZlozka) {
  return {QStringLiteral("SELECT nazov FROM ksz.zlozky WHERE cislo_zlozky = :z"), {{QStringLiteral("z"), nZlozka}}, {}, {}};
}

TSYS_Connection::TRead TriedaZlozky(int nZlozka) {
  return {QStringLiteral("SELECT trieda FROM ksz.zlozky WHERE cislo_zlozky = :z"), {{QStringLiteral("z"), nZlozka}}, {}, {}};
}

} // namespace

// Reads asked ahead for the session as a window opens: kept once they came, answered
// then with no trip, never taken when they did not come, and a change another
// session saved after they came is seen at the next record, not hidden by them.
TEST(SYS_ZoznamySedenia, ReadsAskedAheadForTheSessionAreKeptUnderTheStampsCheckedBeforeThem) {
  TClientSession s;
  TSYS_Connection& c = s.module.SQLConnect;
  const int nZlozka = s.owner.Value(QStringLiteral("SELECT min(cislo_zlozky) FROM ksz.zlozky")).toInt();
  ASSERT_GT(nZlozka, 0);
  s.AsOwner(QStringLiteral("UPDATE ksz.zlozky SET nazov = 'Stará' WHERE cislo_zlozky = %1").arg(nZlozka));
  const auto fTripy = [&c](const std::function<void()>& f) {
    c.ResetCounts();
    f();
    return c.Counts().nTrips;
  };
  // A record begins; its first look-up takes the stamps.
  TSYS_ZoznamySedenia::NovyZaznam();
  TSYS_ZoznamySedenia::Citaj(TriedaZlozky(nZlozka));

  // Not sent yet: no answer and no trip; asked no more after that.
  TSYS_ZoznamySedenia::VopredNaSedenie({NazovZlozky(nZlozka)});
  EXPECT_EQ(fTripy([&] { EXPECT_FALSE(TSYS_ZoznamySedenia::Prislo(NazovZlozky(nZlozka)).has_value()); }), 0);
  EXPECT_EQ(fTripy([&] { c.Exec(QStringLiteral("SELECT 1")); }), 1);
  EXPECT_FALSE(TSYS_ZoznamySedenia::Prislo(NazovZlozky(nZlozka)).has_value());

  // Sent with a trip and kept: later asks cost none, even once what was read ahead is
  // forgotten (a new line's start forgets it).
  TSYS_ZoznamySedenia::VopredNaSedenie({NazovZlozky(nZlozka)});
  c.Exec(QStringLiteral("SELECT 1"));
  TSYS_ZoznamySedenia::PrevezmiNaSedenie();
  c.ForgetReadAhead();
  EXPECT_EQ(fTripy([&] {
              EXPECT_EQ(TSYS_ZoznamySedenia::Citaj(NazovZlozky(nZlozka)).AsString(0, 0), QStringLiteral("Stará"));
              EXPECT_EQ(TSYS_ZoznamySedenia::Prislo(NazovZlozky(nZlozka))->AsString(0, 0), QStringLiteral("Stará"));
            }),
            0);

  // Asked again after the next record began, sent, then changed by another session
  // before anything took it: the record after that reads the new name.
  TSYS_ZoznamySedenia::NovyZaznam();
  TSYS_ZoznamySedenia::Citaj(TriedaZlozky(nZlozka));
  s.AsOwner(QStringLiteral("UPDATE ksz.zlozky SET nazov = 'Prvá' WHERE cislo_zlozky = %1").arg(nZlozka));
  TSYS_ZoznamySedenia::NovyZaznam();
  TSYS_ZoznamySedenia::Citaj(TriedaZlozky(nZlozka));
  TSYS_ZoznamySedenia::VopredNaSedenie({NazovZlozky(nZlozka)});
  c.Exec(QStringLiteral("SELECT 1"));
  s.AsOwner(QStringLiteral("UPDATE ksz.zlozky SET nazov = 'Nová' WHERE cislo_zlozky = %1").arg(nZlozka));
  TSYS_ZoznamySedenia::NovyZaznam();
  EXPECT_EQ(TSYS_ZoznamySedenia::Citaj(NazovZlozky(nZlozka)).AsString(0, 0), QStringLiteral("Nová"));
  EXPECT_EQ(s.Messages(), QString());
}
