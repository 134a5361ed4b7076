#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

class TSYS_Connection;
class TSYS_DokladForm;

// What keys typed at a shown form cost on the session's connection: the round trips
// they made and their statements, each statement kept with the number of the trip
// it travelled in, so that a count that fails shows where the trips went.
struct TTripyKlaves {
  qint64 nTrips = 0;
  qint64 nStatements = 0;
  QStringList aStopa; // "trip statement", a statement a line, cut to 160 characters

  // The cost of fKlavesy on connection c; the connection's counts start anew.
  static TTripyKlaves Zmeraj(TSYS_Connection& c, const std::function<void()>& fKlavesy);
  // The statements by trip, one a line, for a failed expectation's message.
  std::string Stopa() const;
};

// What a typed line cost: its editors' keys, and the key that saved it (Ctrl+N,
// which starts the next line too, or Alt+U for the last).
struct TTripyRiadku {
  TTripyKlaves klavesy, ulozenie;

  // nRiadkov lines typed into the shown document form f as a user types them: Ctrl+N
  // starts the first, fKlavesy(i) types line i's editors, Ctrl+N saves it and starts
  // the next, Alt+U saves the last. Each line's cost on c; the lines typed before a
  // line that did not open in the form, which a failed expectation names.
  static std::vector<TTripyRiadku> Riadky(TSYS_Connection& c, TSYS_DokladForm& f, int nRiadkov,
                                          const std::function<void(int i)>& fKlavesy);
  // Expects of lines aRiadky typed by Riadky that the first line's keys cost more
  // than any later line's (the code lists are read by the first alone) and that the
  // keys and the save of line i + 2 cost aCena[i] trips, the statements by trip shown
  // where they do not.
  struct TCena {
    qint64 nKlavesy, nUlozenie;
  };
  static void OcakavajZaRiadok(const std::vector<TTripyRiadku>& aRiadky, const std::vector<TCena>& aCena);
};
