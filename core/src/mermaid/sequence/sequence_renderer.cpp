/*
 * Renders a sequence diagram: parses its statements into a model, fails when no participant was
 * found, otherwise lays the model out and writes it.
 */
#include "../kind_renderers.hpp"
#include "sequence_model.hpp"

namespace vellit::mermaid {

RenderResult renderSequenceDiagram(const DiagramSource& source, const MermaidOptions&) {
  const SequenceModel model = parseSequence(source.statements());
  if (model.participants.empty()) return RenderResult::failure("No participants found in sequence diagram.");
  return RenderResult::success(writeSequence(model, layoutSequence(model)));
}

}  // namespace vellit::mermaid
