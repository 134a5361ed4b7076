#pragma once
#include "system/data/records/SYS_DokladZaznam.h"

#include <QHash>

struct TSLU_PrikazData;
struct TSLU_RiadokPrikazu;

// A payment order (class 48, ksz.prikazy_hlavicka with its payee lines in
// ksz.prikazy_polozka), wherever it is saved: the firm's instruction to its bank to
// pay the lines' payees from one of its own accounts.
//
// A new order is due today, issued on the working date, in the main currency,
// underlined, not urgent; in the payroll's folder it takes the payer's account from
// the payroll's payment-order configuration of the working year, elsewhere from the
// default bank account of the main currency. The payer needs an IBAN or an account
// number with its bank (the IBAN is then derived), the branch seat, a currency and an
// issue date. A payee line needs an IBAN or an account with its bank (the IBAN is
// derived), a bank in any case (for the BIC), an amount and a variable symbol, and a
// Slovak IBAN must be of the chosen bank; a line without payee name is saved as
// "nezadaný". The messages of a line made from a payable name the payable. The
// order's total is the sum of its stored lines after every save and every deletion
// of a line. IBANs are kept in capitals without blanks.
class TSLU_PrikazyZaznam : public TSYS_DokladZaznam {
public:
  static constexpr int nTrieda = 48;
  static constexpr int nZlozkaMzdy = 935; // the payroll's orders

  TSLU_PrikazyZaznam();

  // What the record, its form and its overview read of an order and of its lines.
  static TSYS_ZaznamPopis PopisTriedy();
  static TSYS_ZaznamPopis PopisRiadkov();

  // After the pick of own bank account nUcet: the header takes its account number,
  // IBAN, bank, branch seat, currency and deliverer; a failed read leaves the fields
  // as they were.
  void VyberUcetBanky(int nUcet);
  // The note printed after the order becomes the lines of invoice text nText; a
  // failed read leaves it as it was.
  void VyberPoznamku(int nText);

  // Appends payee row r as a new line and saves it with the order, its checks on,
  // for the working year; false after a reported refusal (nothing of the row stays).
  bool PridajRiadok(const TSLU_RiadokPrikazu& r);
  // Appends payee row r as a new line checked now and saved with the next FUpdate,
  // so that many rows are saved in one go: the order's header and register row are
  // then written once, not once per row. False after a reported refusal (the row is
  // dropped).
  bool PripravRiadok(const TSLU_RiadokPrikazu& r);

  // The total: the sum of the lines held, which are the order's stored lines (the
  // save has checked that nobody else changed the order since it was read); false
  // after a failure, without a message of its own.
  bool PrepocetHlavicky();

  // Stored order nPrikaz as the bank-file and SEPA writers take it, read in two
  // statements (the header with the codes it points at, then the lines in their
  // order); raises EKolmar when it cannot be read or there is no such order.
  static TSLU_PrikazData DataExportu(int nPrikaz);

protected:
  bool FAfterReset() override;
  bool FKontrola() override;
  bool FBeforeUpdate() override;
  bool FAfterResetPolozka() override;
  bool FKontrolaPolozka() override;
  bool FAfterDeletePolozka() override;

private:
  // A new line with the values of row r; false after a reported failure.
  bool NovyRiadok(const TSLU_RiadokPrikazu& r);
  // The payer's account, bank and IBAN, in the order of the checks; false after a
  // refusal.
  bool KontrolaUctuPlatitela();
  bool KontrolaUctuPrijemcu();
  // The payroll configuration's payer of the working year into a new order.
  void PlatitelMzdy();
  // " (doklad: <the payable's code>)" for a line made from a payable, else empty.
  QString Doklad();
  // The four-digit code of bank record nBanka, read once per record object.
  QString KodBanky(int nBanka);
  QHash<int, QString> aKodyBank;
};
