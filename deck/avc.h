#pragma once

#include <array>
#include <cstdint>

// The part of the AV/C tape recorder protocol that we speak. A frame is a command type or response
// code, the subunit, an opcode and its operands; the response overwrites the command.

namespace vindral::avc {

inline constexpr std::uint8_t kControl = 0x00;
inline constexpr std::uint8_t kStatus = 0x01;

inline constexpr std::uint8_t kNotImplemented = 0x08;
inline constexpr std::uint8_t kAccepted = 0x09;
inline constexpr std::uint8_t kRejected = 0x0A;
inline constexpr std::uint8_t kInTransition = 0x0B;
inline constexpr std::uint8_t kStable = 0x0C;

inline constexpr std::uint8_t kTapeRecorder = 0x20;

enum class Opcode : std::uint8_t { LoadMedium = 0xC1, Record = 0xC2, Play = 0xC3, Wind = 0xC4 };

/// What a control command asks for, and what the transport state query reports.
struct TransportMode {
    Opcode opcode;
    std::uint8_t operand;

    bool operator==(const TransportMode&) const = default;
};

inline constexpr TransportMode kEject{Opcode::LoadMedium, 0x60};
inline constexpr TransportMode kStop{Opcode::Wind, 0x60};
inline constexpr TransportMode kFastForward{Opcode::Wind, 0x75};
inline constexpr TransportMode kRewind{Opcode::Wind, 0x65};
inline constexpr TransportMode kRecord{Opcode::Record, 0x75};
inline constexpr TransportMode kRecordPause{Opcode::Record, 0x7D};
inline constexpr TransportMode kPlay{Opcode::Play, 0x75};
inline constexpr TransportMode kPause{Opcode::Play, 0x7D};
inline constexpr TransportMode kReversePause{Opcode::Play, 0x6D};
inline constexpr TransportMode kNextFrame{Opcode::Play, 0x30};
inline constexpr TransportMode kSlowForward6{Opcode::Play, 0x32};
inline constexpr TransportMode kSlowForward3{Opcode::Play, 0x35};
inline constexpr TransportMode kPlayX1{Opcode::Play, 0x38};
inline constexpr TransportMode kFastForward1{Opcode::Play, 0x39};
inline constexpr TransportMode kFastForward6{Opcode::Play, 0x3E};
inline constexpr TransportMode kFastestForward{Opcode::Play, 0x3F};
inline constexpr TransportMode kPreviousFrame{Opcode::Play, 0x40};
inline constexpr TransportMode kSlowReverse6{Opcode::Play, 0x42};
inline constexpr TransportMode kSlowReverse3{Opcode::Play, 0x45};
inline constexpr TransportMode kPlayX1Reverse{Opcode::Play, 0x48};
inline constexpr TransportMode kFastReverse1{Opcode::Play, 0x49};
inline constexpr TransportMode kFastReverse6{Opcode::Play, 0x4E};
inline constexpr TransportMode kFastestReverse{Opcode::Play, 0x4F};

/// A command or its response.
struct Frame {
    std::array<std::uint8_t, 8> bytes{};
    std::uint8_t length = 0;

    /// The command type, or the response code.
    constexpr std::uint8_t code() const { return bytes[0]; }
    constexpr TransportMode mode() const { return {Opcode{bytes[2]}, bytes[3]}; }

    /// Of a response to `kTimecodeQuery`: frames in the low byte, then seconds, minutes and hours.
    constexpr std::uint32_t bcdTimecode() const {
        return bytes[4] | bytes[5] << 8 | bytes[6] << 16 | std::uint32_t{bytes[7]} << 24;
    }

    constexpr Frame withCode(std::uint8_t code) const {
        Frame frame = *this;
        frame.bytes[0] = code;
        return frame;
    }

    bool operator==(const Frame&) const = default;
};

constexpr Frame ModeFrame(std::uint8_t code, TransportMode mode) {
    return {{code, kTapeRecorder, static_cast<std::uint8_t>(mode.opcode), mode.operand}, 4};
}

constexpr Frame TimecodeFrame(std::uint8_t code, std::uint32_t bcd) {
    return {{code, kTapeRecorder, 0x51, 0x71, std::uint8_t(bcd), std::uint8_t(bcd >> 8),
             std::uint8_t(bcd >> 16), std::uint8_t(bcd >> 24)},
            8};
}

inline constexpr Frame kTransportStateQuery{{kStatus, kTapeRecorder, 0xD0, 0x7F}, 4};
inline constexpr Frame kTimecodeQuery = TimecodeFrame(kStatus, 0xFFFFFFFF);

}  // namespace vindral::avc
