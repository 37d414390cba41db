// Compile-only: public signatures of MIDP 2.0 (JSR 118); the bodies never run.
package javax.microedition.midlet;

public class MIDletStateChangeException extends Exception {
    public MIDletStateChangeException() {
    }

    public MIDletStateChangeException(String message) {
    }
}
