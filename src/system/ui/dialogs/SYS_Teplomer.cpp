#include "system/ui/dialogs/SYS_Teplomer.h"

#include "system/ui/dialogs/SYS_TeplomerForm.h"

TSYS_Teplomer::TSYS_Teplomer(const QString& sCaption) {
  if (SYS_TeplomerForm) {
    SYS_TeplomerForm->SetCaption(sCaption);
    SYS_TeplomerForm->SetMax(100);
    SYS_TeplomerForm->BeginProgress();
  }
}

TSYS_Teplomer::~TSYS_Teplomer() {
  if (SYS_TeplomerForm)
    SYS_TeplomerForm->EndProgress();
}

void TSYS_Teplomer::Pozicia(int nPos) {
  if (SYS_TeplomerForm)
    SYS_TeplomerForm->SetPosition(nPos);
}
