#pragma once
class TSYS_UctovanieDavka;

// The posting engine behind the posting slots of every overview and behind the code
// that posts without a user. It works on the documents of the batch, one
// transaction per document, and reports each document through SYS_Error; the
// Boolean results are not used by the function run. The posting subsystem
// installs its engine with SYS_Uctovanie(); until then the slots report that the
// object is not implemented.
class TSYS_Uctovanie {
public:
  virtual ~TSYS_Uctovanie() = default;
  // Shows the posting dialog of each document unless the batch is a bulk one.
  virtual bool FUctuj(const TSYS_UctovanieDavka& davka) = 0;
  virtual bool FStornuj(const TSYS_UctovanieDavka& davka) = 0;
  // Single-entry bookkeeping: no dialog, whatever the batch says.
  virtual bool FUctujJU(const TSYS_UctovanieDavka& davka) = 0;
  virtual bool FStornujJU(const TSYS_UctovanieDavka& davka) = 0;
};

// The installed engine (not owned); null while none is installed.
TSYS_Uctovanie*& SYS_Uctovanie();
