#pragma once
#include <QString>
#include <memory>

class TSYS_DataSet;
struct TREP_SocPoistFondy;

// What the print and the XML writers of the report of irregular incomes read of
// one payroll month of the working year: the apportionment lines (one per month an
// employee's irregular income is apportioned to) of the contract-months marked as
// carrying such an income and insured in some fund. Every statement binds the year
// and the month.
class TREP_MZDNpUdaje {
public:
  TREP_MZDNpUdaje(int nRok, int nMesiac);

  // The period of payment: the month after the chosen one, December's in January
  // of the next year.
  int RokVyplaty() const { return nMesiac == 12 ? nRok + 1 : nRok; }
  int MesiacVyplaty() const { return nMesiac == 12 ? 1 : nMesiac + 1; }
  // "MMYYYY" of the period of payment.
  QString Obdobie() const;

  // The form version code of the period of payment of month nMesiac of year nRok:
  // "0322", "0121", "0114", "0113" or "0111".
  static QString GetKodVykazu(int nRok, int nMesiac);

  // The totals of the lines in one statement: the employees' and the employer's
  // premiums, the lines, and per fund the insured persons (birth numbers whose
  // bases of the fund do not add up to zero).
  TREP_SocPoistFondy LoadFondy() const;
  // The attachment rows ordered by the employee's name and the month apportioned to.
  std::unique_ptr<TSYS_DataSet> OpenPriloha() const;
  // Six rows to an attachment page.
  static int Strany(int nRiadkov) { return (nRiadkov + 5) / 6; }

  int nRok, nMesiac;
};
