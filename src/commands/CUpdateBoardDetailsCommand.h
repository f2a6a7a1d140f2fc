// The board details panel's update of a board of any kind (6, 10, 11, 14, 15, 16), addressed by its
// identifier: box, name, notes, fraction flags, and the contouring and joinery of one edge (the
// board's current edge at the first run unless an edge key was given). Execute and undo run one
// exchange.
#pragma once

#include "commands/ActionDetails.h"
#include "commands/BoardValues.h"
#include "commands/ICommand.h"
#include "dataaccess/ItemIdentifier.h"
#include "model/ElementChangeSource.h"

#include <memory>
#include <string>

class CBoard;
class CContouring;
class CJoinery;

class CUpdateBoardDetailsCommand : public ICommand
{
  public:
    CUpdateBoardDetailsCommand();
    // applySize false leaves location and dimensions alone; edgeId -1 takes the current edge.
    CUpdateBoardDetailsCommand(bool applySize, int edgeId);
    ~CUpdateBoardDetailsCommand() override;

    ActionDetails* execute(IModel* model) override { return apply(model, false); }
    ActionDetails* undo(IModel* model) override { return apply(model, true); }
    eElementChangeSource getChangeSource() override { return changeSourceOf(m_identifier.itemKind); }

    // The board the identifier names; null when there is none.
    CBoard* findBoard(IModel* model) const;

    void setIdentifier(const ItemIdentifier& identifier) { m_identifier = identifier; }
    void setLocation(const double* location);
    void setDimensions(const double* dimensions);
    void setFractionMode(bool value) { m_fractionMode = value; }
    void setFractionModeSet(bool value) { m_fractionModeSet = value; }
    void setName(const std::string& name) { m_name = name; }
    void setNotes(const std::string& notes) { m_notes = notes; }
    // The records into which callers copy the wanted contouring and joinery.
    CContouring& contouring() { return *m_contouring; }
    CJoinery& joinery() { return *m_joinery; }
    int getEdgeId() const { return m_edgeId; }

  private:
    ActionDetails* apply(IModel* model, bool undone);

    double m_location[3] = {0.0, 0.0, 0.0};
    double m_dimensions[3] = {0.0, 0.0, 0.0};
    // The slanted shape the last resize replaced, put back by the next run.
    SlantedShape m_replacedShape;
    bool m_fractionMode = false;
    bool m_fractionModeSet = false;
    std::string m_name;
    std::string m_notes;
    std::unique_ptr<CContouring> m_contouring;
    std::unique_ptr<CJoinery> m_joinery;
    ItemIdentifier m_identifier;
    std::unique_ptr<ActionDetails> m_details;
    int m_edgeId = -1;
    bool m_applySize = true;
};
