#pragma once
#include "system/core/numbers_dates/Currency.h"
#include "system/core/text/SYS_ComboBoxStyle.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

class TSYS_DataSet;
struct TREP_RegListVerzia;

// The rows of the bulk registration list of employees for the Social Insurance
// Agency (tblRLFO): the fields of the five row kinds, their code lists, the checks
// a row passes before it is stored, and the filling of a row from the payroll's
// contracts. The list lives only in the dialog's memory; nothing here writes to the
// database.
class TREP_RegListRiadky {
public:
  // The fields of tblRLFO of version v with their types and widths, made on the
  // empty dataset.
  static void Vytvor(TSYS_DataSet& tbl, const TREP_RegListVerzia& v);

  // The row kinds (TYP) and the code lists of the row fields.
  static const TSYS_ComboColumn& Typy();
  static const TSYS_ComboColumn& TypyZec();
  static const TSYS_ComboColumn& TypyPomeru();
  static const TSYS_ComboColumn& SposobyVyplaty();
  static const TSYS_ComboColumn& DovodyPrerusenia();
  // The kind of the employment ended by the older list's deregistration.
  static const TSYS_ComboColumn& PracovnePomery();

  // A date counts as set when it is neither empty nor the zero date 30.12.1899.
  static bool Zadany(const QDate& d);
  static QDate Datum(const TSYS_DataSet& r, const char* sPole);

  // A refusal of a row: the field to focus and the message.
  struct TChyba {
    QString sPole;
    QString sSprava;
  };
  // The checks of the current row of r in their order; the first that fails, or
  // nothing when the row may be stored. dDnes is the computer's date. An IBAN that
  // fails its check is only warned of (through the error collector) and the row
  // passes; typed IBANs are upper-cased before the check. A version without the full
  // checks asks only for the kind and the employee.
  static std::optional<TChyba> Skontroluj(TSYS_DataSet& r, const QDate& dDnes, const TREP_RegListVerzia& v);

  // The contract statement of a row kind ("PA", "OD", "ZM", any other: the IČPV of
  // the newest line), its values bound: the employee, and for "PA" and "OD" the
  // working year and the payroll month.
  static void Zmluva(TSYS_DataSet& q, const QString& sTyp, int nPracovnik, int nRok, int nMesiac);
  // The deregistration section a loaded "OD" row chose.
  enum class TOdhlaska { PP, NP, D };
  // Fills the current row of r (in entry or edit) from the opened contract
  // statement q of its kind: the fields of the kind, or their not-found defaults.
  // nTyzUvazok: the year's standard weekly hours; returns the deregistration section
  // to select for an "OD" row, nothing for the other kinds.
  static std::optional<TOdhlaska> Napln(TSYS_DataSet& r, const QString& sTyp, TSYS_DataSet& q,
                                        const Currency& nTyzUvazok, const QDate& dDnes);

  // One statement listing every employee's computed contract of year nRok with the
  // payment method and the net-pay account, as change rows report them.
  static void SposobyVyplatyZamestnancov(TSYS_DataSet& q, int nRok);
  // The rows of r replaced by one "ZM" row per line of q, without checks, each
  // dated tZmena.
  static void ZmenoveRiadky(TSYS_DataSet& r, TSYS_DataSet& q, const QDateTime& tZmena);
};
