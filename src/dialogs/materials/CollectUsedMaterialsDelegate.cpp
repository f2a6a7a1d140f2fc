#include "CollectUsedMaterialsDelegate.h"

#include "model/CBoard.h"
#include "model/CEdging.h"
#include "model/CSurfacing.h"

bool CollectUsedMaterialsDelegate::visit(IEntity* entity)
{
    if (auto* board = dynamic_cast<CBoard*>(entity))
        (*m_used)[board->getMaterialId()] = true;
    else if (auto* edging = dynamic_cast<CEdging*>(entity))
        (*m_used)[edging->getMaterialId()] = true;
    else if (auto* surfacing = dynamic_cast<CSurfacing*>(entity))
        (*m_used)[surfacing->getMaterialId()] = true;
    return true;
}
