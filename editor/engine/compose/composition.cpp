#include "editor/engine/compose/composition.h"

#include "editor/engine/edit/edit_model.h"

namespace vindral {

Composition::Composition(const EditModel& editModel, CEffectEngineDriver& effectDriver)
    : model(editModel),
      standard(editModel.settings.standard),
      filters(editModel.list, standard),
      transitions(effectDriver) {}

}  // namespace vindral
