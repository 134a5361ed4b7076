#pragma once
#include "system/core/numbers_dates/Currency.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

struct TREP_DPH_Priznanie;

// The print of the VAT return over the tax authority's PDF forms, from the form of
// 2009 to that of 2012 (printed up to 2017): the FDF files of the return and of its
// confirmation of filing, each form a description of what it differs in.
class TREP_DPH_PriznanieFdf {
public:
  struct TTlacivo {
    QString sVykaz, sPotvrdenie; // the two forms' names: "dph12_vyk", "dph12_pot"
    int nRiadkov = 0;            // the return's last line
    QList<int> aSoZnamienkom;    // the lines written with a sign field of their own
    bool bMeno4 = false;         // a fourth, always empty, line of the firm's name
    bool bMeno4Potvrdenia = false; // the same on the confirmation
    // The firm's second name line and the choice of its case (chkBez) are read;
    // without them the second line is empty and the name always upper-cased.
    bool bMeno2 = true;
    QString sIdVykazu;            // the return's identifier ("<...><...>")
    // The three results on the confirmation: its field, the return's line.
    QList<std::pair<QString, int>> aVysledky;
    bool bPotvrdenie2009 = false; // the confirmation of the form before 2010
  };
  // The form of 2012 (2012 to 2017), of 2011, of 2010 and the form before 2010.
  static const TTlacivo& Tlacivo2012();
  static const TTlacivo& Tlacivo2011();
  static const TTlacivo& Tlacivo2010();
  static const TTlacivo& Tlacivo2009();

  // The return (the form t.sVykaz at sFormular): the header, every line split into
  // its whole euros and cents, the lines of t.aSoZnamienkom with a sign field.
  static QByteArray Vykaz(const TREP_DPH_Priznanie& p, const QString& sFormular, const TTlacivo& t = Tlacivo2012());
  // The confirmation of filing (the form t.sPotvrdenie): period, kind, firm and
  // the three results whole.
  static QByteArray Potvrdenie(const TREP_DPH_Priznanie& p, const QString& sFormular,
                               const TTlacivo& t = Tlacivo2012());

  // An amount as the form's two fields: the whole part with its sign and the two
  // decimals ("-1234", "56"); both empty for zero in cents.
  static QString Cele(const Currency& c);
  static QString Desatinne(const Currency& c);
};
