#include "dvout/output_filter.h"

namespace vindral {

class CDvOutFilter::Control final : public EmbeddedInterface<IDvOutControl> {
public:
    explicit Control(CDvOutStream& pin) : EmbeddedInterface(pin), m_pin(pin) {}

    StatusCode GetFrameBuffer(int index, void** frame) override {
        if (!frame) return E_POINTER;
        *frame = m_pin.FrameAddress(index);
        return S_OK;
    }

    StatusCode GetCurrentFrame(int* frame) override {
        if (!frame) return E_POINTER;
        *frame = m_pin.CurrentFrame();
        return S_OK;
    }

    StatusCode SetLastFrame(int count) override {
        m_pin.SetLastFrame(count);
        return S_OK;
    }

    StatusCode SetCurrentFrame(int frame) override {
        m_pin.SetCurrentFrame(frame);
        return S_OK;
    }

    StatusCode SetMode(int mode) override {
        m_pin.SetMode(mode);
        return S_OK;
    }

    int StartSyncRec(int startDelay, int length, int tail, Callback pfnPrerollEnd, Callback pfnStop,
                     Callback pfnDeliveryStart, Callback pfnStartPoint) override {
        m_pin.StartSyncRec(startDelay, length, tail,
                           {pfnPrerollEnd, pfnStop, pfnDeliveryStart, pfnStartPoint});
        return 1;
    }

    int StopSyncRec() override {
        m_pin.StopSyncRec();
        return 1;
    }

    StatusCode SetVideoStandard(int standard) override {
        return m_pin.SetStandard(standard) ? S_OK : E_OUTOFMEMORY;
    }

private:
    CDvOutStream& m_pin;
};

CDvOutFilter::CDvOutFilter(IUnknown* outer)
    : m_source(outer ? *outer : *this), m_pin(m_source), m_control(std::make_unique<Control>(m_pin)) {}

CDvOutFilter::~CDvOutFilter() { m_source.Stop(); }

StatusCode CDvOutFilter::CreateInstance(IUnknown* outer, const Guid& id, void** result) {
    if (!result) return E_POINTER;
    *result = nullptr;
    if (outer && id != IUnknown::kId) return E_NOINTERFACE;
    try {
        return Ref<IUnknown>(new CDvOutFilter(outer))->QueryInterface(id, result);
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
}

StatusCode CDvOutFilter::NonDelegatingQueryInterface(const Guid& id, void** result) {
    if (result && id == IDvOutControl::kId) return HandOut<IDvOutControl>(m_control.get(), result);
    if (result && id == IBaseFilter::kId) return HandOut<IBaseFilter>(&m_source, result);
    return CountedObject::QueryInterface(id, result);
}

}  // namespace vindral
