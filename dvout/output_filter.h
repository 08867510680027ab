#pragma once

#include "dvout/output_stream.h"

namespace vindral {

/// The filter with its pin and its control interface. The object itself is the identity that holds
/// the reference count; its interfaces answer through the outer object where it has one.
class CDvOutFilter final : public CountedObject<IUnknown> {
public:
    static StatusCode CreateInstance(IUnknown* outer, const Guid& id, void** result);

    StatusCode QueryInterface(const Guid& id, void** result) override {
        return NonDelegatingQueryInterface(id, result);
    }

private:
    class Control;

    explicit CDvOutFilter(IUnknown* outer);
    ~CDvOutFilter() override;

    /// Hands out the filter's own interfaces, and never asks the outer object.
    StatusCode NonDelegatingQueryInterface(const Guid& id, void** result);

    CSource m_source;
    CDvOutStream m_pin;
    std::unique_ptr<Control> m_control;
};

}  // namespace vindral
