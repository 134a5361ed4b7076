#pragma once
#include "invoices/EZavClient.h"

#include <memory>

class TUCT_EZavIneZaznam;

// The received-invoice client of TEZavClient in which the year proposes "B3" for
// other payables and keeps their shared account 325001; the expense accounts 501001
// and 518001. Other payables (class 37, folder 37) are saved through their record.
struct TEZavIneClient {
  static constexpr int nZlozka = 37;

  explicit TEZavIneClient(bool bPrvyRok = true);

  // A new other payable of the lines in a fresh record z (the received-invoice
  // header of TEZavClient), each line saved as it is entered; its number, 0 when the
  // save was refused.
  int Zavazok(TUCT_EZavIneZaznam& z, const QList<TEZavClient::TRiadok>& aRiadky,
              const std::function<void(TUCT_EZavZaznam&)>& fHlavicka = {});
  // The same in a record of its own.
  int Zavazok(const QList<TEZavClient::TRiadok>& aRiadky, const std::function<void(TUCT_EZavZaznam&)>& fHlavicka = {});

  TEZavClient t;
  int nZvlZav = 0, nMaterial = 0, nSluzby = 0;
};
