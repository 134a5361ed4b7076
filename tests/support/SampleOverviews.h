#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

// The overviews of the sample module, registered under their class names.

// The partner overview with the functions of the sample module (SampleModule.h).
class TSMP_PartnerPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  TSMP_PartnerPrehlad();

private:
  void FPrepocetKreditu();
  void FNavysenieKreditu();
  void FKontrolaEmailov();
  void FUzavierka();
  // Adds nSuma to the credit of every marked record, in one transaction, and notes
  // every entry it got.
  void PridajKredit(const Currency& nSuma);
};

// The overview of the sample documents, with function 9006 (SampleModule.h).
class TSMP_DokladPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  TSMP_DokladPrehlad();
};

// An overview whose design SELECT names a table no database has: its list never opens.
class TSMP_ChybnyPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  TSMP_ChybnyPrehlad();
};
