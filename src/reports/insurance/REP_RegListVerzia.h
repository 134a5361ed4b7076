#pragma once
#include "system/core/text/SYS_ComboBoxStyle.h"

#include <QString>

// One version of the agency's bulk registration list: what its rows hold, which
// code lists they offer, how a row is checked, and how the file is written. The
// dialog, the row checks and the writer are one each and take this description;
// a new version of the agency's schema is a new description.
struct TREP_RegListVerzia {
  // Which of the two field widths of the row table applies (0: the list of 2026, 1: of 2013).
  int nStlpec = 0;
  // The schema: the namespace path after the agency's host and the schema file.
  QString sVerzia, sSchema;
  // The list of 2026 names its default namespace first; the older one last.
  bool bNamespacePrvy = true;
  // The element of the employer's number at the agency.
  QString sIczPrvok;

  // The code lists of the row fields.
  const TSYS_ComboColumn* pTypyZec = nullptr;
  const TSYS_ComboColumn* pTypyPomeru = nullptr;
  const TSYS_ComboColumn* pDovodyPrerusenia = nullptr;

  // Rows of the current list: every check of a row kind, the contract loaded with an
  // employee, the bulk change rows, the IČPV, the contact of the list and of the
  // employee, the employee's insurance birth number. The older list checks only the
  // kind and the employee and takes the rest as typed.
  bool bPlneKontroly = true;
  // The identity of persons: the current list carries the employee's IČPV, birth
  // date, foreigner flag, phone and e-mail and his insurance birth number; the older
  // one his birth number and title, and the name of an employer who is a person.
  bool bPlnaIdentita = true;
  // The current list carries the employment flags (statutory body, § 7, trainer), the
  // OOP dates, place, kind and hours of work and the change of the relation; the
  // older one the state of work and the type of relation in the insurance block.
  bool bUdajePrace = true;
  // The list's own phone and e-mail (dialog parameters and the closing part).
  bool bKontaktListu = true;
  // The older list gives birth data and address for every employee, with his
  // contact as a correspondence address; the current one only for foreigners.
  bool bNarodenieVzdy = false;
  // The account: IBAN with payment method (current) or bank, seat and account number.
  bool bIban = true;
  // The deregistration with regular income: its attribute and the row field.
  QString sOdPPAtribut, sOdPPPole;
  // How many rows one file of the schema takes: the agency rejects a file of fewer
  // or more (nNajviacRiadkov 0: no limit the schema names).
  int nNajmenejRiadkov = 0, nNajviacRiadkov = 0;
};

const TREP_RegListVerzia& RegListVerzia2026();
const TREP_RegListVerzia& RegListVerzia2013();
