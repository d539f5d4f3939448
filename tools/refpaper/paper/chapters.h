// The parts of the paper, in the order they are printed. Each draws from the cursor on.
#pragma once

#include "page_layout.h"

void TitlePage(Paper& paper);
void ContentsPage(Paper& paper);
void InstallChapter(Paper& paper);
void FunctionsChapter(Paper& paper);
void FormulasChapter(Paper& paper);
void ElementsChapter(Paper& paper);
void PlotsChapter(Paper& paper);
void CatalogueChapter(Paper& paper);
