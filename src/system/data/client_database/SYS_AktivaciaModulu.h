#pragma once
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>

class TSYS_Connection;

// A module of a client database that its activation switches on: its name as the
// user reads it, its switch among the global parameters and its set-up scripts of
// the script library in the order they run.
struct TSYS_Modul {
  QString sNazov;     // "Jednoduché účtovníctvo"
  QString sPrepinac;  // "ju_installed"
  QStringList aSkripty;
  // Double-entry bookkeeping: the depreciation groups brought up to date after the
  // scripts when group "6" is missing.
  bool bOdpisoveSkupiny = false;
};

// Switching a module of a client database on. The scripts and the switch run in one
// transaction as the owner role ksz, after a lock of the module's own, so that a
// failing script leaves nothing of the module and the switch off, and of two
// sessions that start the same module at once one runs it and the other finds it on.
class TSYS_AktivaciaModulu {
public:
  // The four modules in the order of the modules page: double-entry, payroll,
  // warehouse, single-entry.
  static const QList<TSYS_Modul>& Moduly();
  static const TSYS_Modul& PU();
  static const TSYS_Modul& Mzdy();
  static const TSYS_Modul& Sklad();
  static const TSYS_Modul& JU();

  // Whether each module's switch (by its name) is on: its value, trimmed, a whole
  // number above 0; a missing row or an empty value is off. One statement on c.
  // Raises EKolmar for a value that is no whole number.
  static QMap<QString, bool> Stav(TSYS_Connection& c);

  enum class EVysledok { Aktivovany, UzAktivny };
  // Switches module m on over owner, a connection to the client database of a login
  // that may act as ksz: every script of m (the text fSkript gives for its name,
  // fOnScript hears the name first), for double-entry bookkeeping the depreciation
  // groups' script when group "6" is missing, and the switch "1" (its row made when
  // missing). UzAktivny, with nothing run, when the switch is on by then. Raises
  // EKolmar or EDatabase; nothing of the module stays then.
  static EVysledok Aktivuj(TSYS_Connection& owner, const TSYS_Modul& m,
                           const std::function<QString(const QString&)>& fSkript,
                           const std::function<void(const QString&)>& fOnScript = {});

  // The script that brings the depreciation groups up to date.
  static QString SkriptOdpisovychSkupin() { return QStringLiteral("akt_majetok_2015"); }
};
