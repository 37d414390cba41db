// Compile-only: public signatures of MIDP 2.0 (JSR 118); the bodies never run.
package javax.microedition.lcdui.game;

import javax.microedition.lcdui.Canvas;
import javax.microedition.lcdui.Graphics;

public abstract class GameCanvas extends Canvas {
    public static final int UP_PRESSED = 1 << Canvas.UP;
    public static final int DOWN_PRESSED = 1 << Canvas.DOWN;
    public static final int LEFT_PRESSED = 1 << Canvas.LEFT;
    public static final int RIGHT_PRESSED = 1 << Canvas.RIGHT;
    public static final int FIRE_PRESSED = 1 << Canvas.FIRE;
    public static final int GAME_A_PRESSED = 1 << Canvas.GAME_A;
    public static final int GAME_B_PRESSED = 1 << Canvas.GAME_B;
    public static final int GAME_C_PRESSED = 1 << Canvas.GAME_C;
    public static final int GAME_D_PRESSED = 1 << Canvas.GAME_D;

    protected GameCanvas(boolean suppressKeyEvents) {
        throw new RuntimeException();
    }

    protected Graphics getGraphics() {
        throw new RuntimeException();
    }

    public int getKeyStates() {
        throw new RuntimeException();
    }

    public void paint(Graphics g) {
        throw new RuntimeException();
    }

    public void flushGraphics() {
        throw new RuntimeException();
    }

    public void flushGraphics(int x, int y, int width, int height) {
        throw new RuntimeException();
    }
}
